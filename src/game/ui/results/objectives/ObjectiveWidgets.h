#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BadgeNotificationWidget;
class CustomText;
class DateModel;
class HB_StandardButton;
class ItemPoolWidget;
class MotionSequence;
class TutorialElementView;
struct ObjectiveUIData;

/// One objective or reward step: its name, progress and rewards, and one button that claims, goes to it or says why it
/// is locked. It decides nothing itself: its owner fills the record and answers the signals.
class ObjectiveWidget final : public Component
{
    DECLARE_TYPE(ObjectiveWidget, Component);

public:
    static void Describe(TypeBuilder<ObjectiveWidget>& type);

    static constexpr char SEPARATOR[] = "/";

    void Initialize();
    void SetContent(const ObjectiveUIData& data, bool isIninfiteScrollViewScrolling);

    void LockButton();
    void PlayMotionList();
    void ClearContent() { _objectiveId = 0; }
    void HideIcon(bool isHiden);
    /// Rows appear one after another, a tenth of a second apart in the order of their siblings.
    Task<> PlayAppearAnimationAfterDelay(std::string animatorTrigger);

    uint32_t objectiveId() const { return _objectiveId; }
    bool isInitialized() const { return _isInitialized; }

    /// With the objective's id.
    Signal<uint32_t>& onClaimReward() { return _onClaimReward; }
    Signal<uint32_t>& onGoToLink() { return _onGoToLink; }
    /// With the button's object, at which to explain.
    Signal<Handle<SceneObject>>& onLockClicked() { return _onLockClicked; }

private:
    void OnDestroy() override;
    void SendEvent(std::string_view suffix, bool isDelayed, const SceneObject& named) const;
    void SetProgress(const ObjectiveUIData& data);
    void SetRewards(const ObjectiveUIData& data);
    void FitInfoBesideRewards(int rewardCount);
    void SetButton(const ObjectiveUIData& data);
    void OnClaimHandler(int);
    void OnGoToLinkHandler(int);
    void OnLockedClickedHandler(int);

    Handle<Image> _iconImage;
    Handle<Image> _progressionImage;
    Handle<CustomText> _nameText;
    Handle<CustomText> _descriptionText;
    Handle<CustomText> _requiredLevelText;
    Handle<CustomText> _currentQuantityText;
    Handle<CustomText> _quantityText;
    Handle<CustomText> _collectedText;
    Handle<SceneObject> _progressionContainer;
    Handle<SceneObject> _buttonParent;
    Handle<SceneObject> _lockedTextContainer;
    Handle<SceneObject> _collectedTextContainer;
    Handle<SceneObject> _iconBackground;
    /// Where the rewards stand against the button, the name, description and gauge take what they leave of their room.
    Handle<SceneObject> _infoArea;
    /// Between the info and the rewards, as the row lays them out.
    std::optional<float> _infoGap;
    Handle<SceneObject> lineParent;
    Handle<ItemPoolWidget> _rewardPool;
    Ref<Template> _buttonTemplate;
    Handle<Animator> animator;
    Handle<MotionSequence> _initMotionSequence;
    Handle<TutorialElementView> _tutorialElement;

    Handle<HB_StandardButton> _button;
    uint32_t _objectiveId = 0;
    bool _isInitialized = false;
    Signal<uint32_t> _onClaimReward;
    Signal<uint32_t> _onGoToLink;
    Signal<Handle<SceneObject>> _onLockClicked;
};

/// Rows of objectives by position, made when first asked for and kept.
class ObjectiveListWidget final : public Component
{
    DECLARE_TYPE(ObjectiveListWidget, Component);

public:
    static void Describe(TypeBuilder<ObjectiveListWidget>& type);

    using IdCallback = Delegate<void(uint32_t)>;
    using AnchorCallback = Delegate<void(Handle<SceneObject>)>;

    /// The callbacks are bound once, when the row is first used.
    void SetObjective(int index, const ObjectiveUIData& data, const IdCallback& onClaimReward,
                      const IdCallback& onGoToLink, const AnchorCallback& onLockClicked);

    /// Hides every row and forgets its objective.
    void Clear();
    void LockButtons();
    void RunMotion();

    const std::vector<Handle<ObjectiveWidget>>& Rows() const { return _objectivesList; }

private:
    Handle<SceneObject> _objectiveListRoot;
    Ref<Template> _masterObjectiveWidgetTemplate;

    std::vector<Handle<ObjectiveWidget>> _objectivesList;
};

/// One entry of the objectives screen's recycling list: a main objective's row or a sub-objective's.
class ObjectiveScrollItem final : public InfiniteScrollItem
{
    DECLARE_TYPE(ObjectiveScrollItem, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<ObjectiveScrollItem>& type);

    /// The callbacks are bound once, when a row is first initialised.
    void InitTile(const ObjectiveListWidget::IdCallback& onClaimReward,
                  const ObjectiveListWidget::IdCallback& onGoToLink,
                  const ObjectiveListWidget::AnchorCallback& onLockClicked);
    /// Removes every listener of both rows.
    void UnbindTile();
    /// With no data the item hides.
    void SetWidgetContent(const ObjectiveUIData* data, bool isInfiniteScrollViewScrolling);

    Handle<ObjectiveWidget> masterObjective;
    Handle<ObjectiveWidget> subObjective;
};

/// The tile of one objective group: its name, how many of its objectives are done, and for a timed group the time
/// left to its refresh or its end.
class ObjectiveGroupTileWidget final : public VerticalScrollTileContentWidget
{
    DECLARE_TYPE(ObjectiveGroupTileWidget, VerticalScrollTileContentWidget);

public:
    static void Describe(TypeBuilder<ObjectiveGroupTileWidget>& type);

    void InitVerticalScrollTileContent() override;

    /// Dates are texts; an empty one is none.
    void SetGroupTile(uint32_t groupId, const ReadableText& groupName, bool isUnlocked, int nbObjectivesCompleted,
                      int nbObjectivesTotal, bool isSelected, Ref<Sprite> background, const std::string& refreshTime,
                      const std::string& endTime, bool isTimeZoneGlobal, Handle<DateModel> dateModel);
    void RefreshTimer(const std::string& refreshTime);
    void UpdateTimeLeft();
    void BindToTutorial(uint32_t missionId);

    uint32_t groupId() const { return _groupId; }
    BadgeNotificationWidget& BadgeNotification() const;

private:
    Handle<Image> _background;
    Handle<Image> _lockIconImage;
    Handle<Image> _completionGauge;
    Handle<Image> _timerBackground;
    Handle<SceneObject> _completedFeedback;
    Handle<CustomText> _groupName;
    Handle<CustomText> _lockedText;
    Handle<CustomText> _objectivesCompletedText;
    Handle<CustomText> _totalObjectivesText;
    Handle<CustomText> _timer;
    Handle<BadgeNotificationWidget> badgeNotification;
    Handle<TutorialElementView> _tutorialElement;

    Handle<DateModel> dateModel;
    uint32_t _groupId = 0;
    std::string _refreshTime;
    std::string _endTime;
    bool _isTimeZoneGlobal = false;
};

/// Says at the button of a locked step, which a row's `onLockClicked` gives, that the step is locked.
void ShowLockedStepText(Handle<SceneObject> lockButton);

} // namespace Halberd
