#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class MissionObjectiveWidget;
class SwapColorMaterialBehaviour;
class TutorialElementView;

/// One mission of a mission choice list: its name and difficulty, its lock, its boss mark and warning sign, and the
/// first soldier that it may reward.
class MissionTileWidget final : public VerticalScrollTileContentWidget
{
    DECLARE_TYPE(MissionTileWidget, VerticalScrollTileContentWidget);

public:
    static void Describe(TypeBuilder<MissionTileWidget>& type);

    void InitVerticalScrollTileContent() override;

    void SetMissionTile(int index, const std::string& battleName, const std::string& difficultyText, bool isUnlocked,
                        int nbObjectivesCompleted, bool setObjectivesWithAnimation, bool isSelected,
                        Ref<Sprite> rewardIcon, const std::string& rewardText, bool hasBoss, bool isDifficult,
                        bool isCompletedOneShotMission);

    /// Lets tutorial steps point at the tile of one mission.
    void BindToTutorial(uint32_t missionId);

    /// Made when the tile is set up; its sequence lights the objectives that a refresh set with animation.
    MissionObjectiveWidget& missionObjectiveWidget() const;

private:
    void OnCreate() override;

    Handle<Image> _lockIconImage;
    Handle<SceneObject> _completedFeedback;
    Handle<Image> _rewardIcon;
    Handle<Image> _warningSign;
    Handle<SceneObject> _bossParent;
    Handle<CustomText> _missionName;
    Handle<CustomText> _difficulty;
    Handle<CustomText> _rewardText;
    Handle<CustomText> _lockedText;
    Handle<SwapColorMaterialBehaviour> rewardSwapMaterialBehaviour;
    Ref<Template> _missionObjectiveTemplate;
    Handle<RectTransform> _missionObjectiveParent;
    Handle<MissionObjectiveWidget> _missionObjectiveWidget;
    Handle<TutorialElementView> _tutorialElement;
};

/// The briefing entry above a chapter's missions, with a file icon and a video icon.
class MissionBriefTileWidget final : public Component
{
    DECLARE_TYPE(MissionBriefTileWidget, Component);

public:
    static void Describe(TypeBuilder<MissionBriefTileWidget>& type);

    void SetBriefingTile(bool showIngameDescription, bool unlocked, bool isSelected);
    void SetFileIcon(bool isChapterUnlocked);
    void SetVideoIcon(bool isVideoExisting, bool isVideoUnlocked);
    void SetBackgroundcolor(Color colour);
    void InitVerticalScrollTile() {}

    bool isUnlocked() const { return _isUnlocked; }

    /// Always with 0, one frame after the tap.
    Signal<int> onTileClicked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClicked(int);
    Task<> RaiseNextFrame();

    Handle<Image> _background;
    Handle<Image> fileIcon;
    Handle<Image> videoIcon;
    Ref<Sprite> lockedFileSprite;
    Ref<Sprite> unlockedFileSprite;
    Ref<Sprite> lockedVideoSprite;
    Ref<Sprite> unlockedVideoSprite;
    bool _isUnlocked = false;
    Handle<HB_BaseButton> _tileButton;
};

} // namespace Halberd
