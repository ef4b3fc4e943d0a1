#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/signals/Signal.h"

#include <vector>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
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

} // namespace Halberd
