#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BadgeNotificationWidget;
class CustomText;
class FillAmountMotionTween;
class HB_StandardIconButton;
class MotionGroup;

/// How far the player has come in a chapter or an event: a gauge, the progress over the goal, an optional milestone
/// text and a chest that becomes the call to action once the goal is reached.
class CompletionPanelWidget final : public Component
{
    DECLARE_TYPE(CompletionPanelWidget, Component);

public:
    static void Describe(TypeBuilder<CompletionPanelWidget>& type);

    /// What the event mission choice passes as `displayMilestones`; a chapter shows none.
    static constexpr bool ENABLE_MILESTONES = true;

    void Init(Action onClaimAction, bool displayMilestones);
    /// A goal of 0 counts as reached.
    void SetProgression(int currentProgression, int maxProgression);
    /// The owner then plays the panel's motion: the text moves to the new fraction at its start, the look at its end.
    void AnimateProgression(int previousProgression, int currentProgression, int maxProgression);
    void SetRewardClaimed(const std::string& localisedCompletionText);
    void LockClaimCapability();
    void SetMilestone(const std::string& milestoneText);

    BadgeNotificationWidget& BadgeNotification() const;
    MotionGroup& Motion() const;
    float NormalisedProgression() const { return _normalisedProgression; }

private:
    enum class Form
    {
        PROGRESSION,
        CALL_TO_CLAIM,
        REWARD_CLAIMED,
    };

    void OnDestroy() override;
    void Recalculate(int current, int max);
    void RefreshProgressionDisplay();
    void ShowForm(Form form);
    void OnClaimButtonClicked(int);
    void OnMotionStarted();

    Handle<Image> _progressionIcon;
    Handle<Image> _completedIcon;
    Handle<Image> _completionGauge;
    Handle<CustomText> _progressionText;
    Handle<CustomText> _milestoneText;
    Handle<SceneObject> _buttonParent;
    Handle<BadgeNotificationWidget> badgeNotification;
    Ref<Sprite> _chestOpenIcon;
    Ref<Sprite> _chestCloseIcon;
    Ref<Template> _standardIconButtonTemplate;
    Handle<FillAmountMotionTween> _tweenGauge;
    Handle<MotionGroup> _motion;

    Handle<HB_StandardIconButton> _claimButton;
    Signal<> _onClaimButtonClicked;
    bool _milestonesEnabled = false;
    int _currentProgression = 0;
    int _maxProgression = 0;
    float _normalisedProgression = 0;
    std::string _stringProgression;
};

} // namespace Halberd
