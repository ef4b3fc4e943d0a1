/*
 * Drives a panel that moves between progress, a reached goal and a claimed reward. Init builds the
 * chest button from a template and has to run first, because ShowForm uses that button without a
 * check. SetProgression stores the numbers and draws them at once. AnimateProgression stores them
 * too but leaves the old ones on screen, and the callbacks that Init puts on the motion bring in
 * the new text and then the new look. A click on the chest travels through a signal to the owner's
 * action.
 */
#include "game/ui/results/chapters/CompletionPanelWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"

namespace Halberd {
namespace {

std::string Fraction(int current, int max)
{
    using namespace StringFormatHelper;
    return GetFractionFormat(LargeNumberFormat(static_cast<float>(current), false, LARGE_NUMBER_FORMAT_SHORT_LENGTH),
                             LargeNumberFormat(static_cast<float>(max), false, LARGE_NUMBER_FORMAT_SHORT_LENGTH));
}

// A goal of 0 or less gives a full gauge, which also keeps the division away from zero. The result
// isn't capped: 3 of 4 gives 0.75, and 5 of 4 gives 1.25.
float Normalised(int current, int max)
{
    return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.0f;
}

} // namespace

void CompletionPanelWidget::Describe(TypeBuilder<CompletionPanelWidget>& type)
{
    type.Field("progressionIcon", &Self::_progressionIcon).Required();
    type.Field("completedIcon", &Self::_completedIcon).Required();
    type.Field("completionGauge", &Self::_completionGauge).Required();
    type.Field("progressionText", &Self::_progressionText).Required();
    type.Field("milestoneText", &Self::_milestoneText).Required();
    type.Field("buttonParent", &Self::_buttonParent).Required();
    type.Field("badgeNotification", &Self::badgeNotification).Required();
    type.Field("chestOpenIcon", &Self::_chestOpenIcon).Required();
    type.Field("chestCloseIcon", &Self::_chestCloseIcon).Required();
    type.Field("standardIconButtonTemplate", &Self::_standardIconButtonTemplate).Required();
    type.Field("tweenGauge", &Self::_tweenGauge).Required();
    type.Field("motion", &Self::_motion).Required();
}

BadgeNotificationWidget& CompletionPanelWidget::BadgeNotification() const
{
    return *badgeNotification;
}

MotionGroup& CompletionPanelWidget::Motion() const
{
    return *_motion;
}

void CompletionPanelWidget::OnDestroy()
{
    _onClaimButtonClicked.Dispose();
}

void CompletionPanelWidget::Init(Action onClaimAction, bool displayMilestones)
{
    SceneObject& buttonObject = Instantiate(*_standardIconButtonTemplate, _buttonParent.Get());
    _claimButton = &buttonObject.RequireComponent<HB_StandardIconButton>();
    _claimButton->InitButton();
    _claimButton->RefreshIcon(_chestCloseIcon);
    buttonObject.transform.SetLocalScale(Math::ONE);

    // NORMAL and CALL_TO_ACTION share one handler, so the owner's action is also wired up while
    // the goal is still ahead. LOCK gets an empty context and thus no handler.
    const BaseButtonStateContext claim({this, &Self::OnClaimButtonClicked}, CustomColorHelper::PUR_WHITE,
                                       CustomColorHelper::PUR_WHITE);
    _claimButton->SetState(ButtonStateEnum::NORMAL, claim);
    _claimButton->SetState(ButtonStateEnum::CALL_TO_ACTION, claim);
    _claimButton->SetState(ButtonStateEnum::LOCK, {});

    // The chest fills the place that the panel keeps for it.
    RectTransform& rect = RectTransform::Of(buttonObject);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});

    _onClaimButtonClicked.Bind(std::move(onClaimAction));
    _motion->AddCallback(MotionCallBackType::BEGIN_FORWARD, {this, &Self::OnMotionStarted});
    _motion->AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::RefreshProgressionDisplay});

    _completedIcon->SetColor(CustomColorHelper::SUN_YELLOW);
    _milestoneText->SetColor(CustomColorHelper::TILE_BLUE);
    _milestonesEnabled = displayMilestones;
    _milestoneText->Owner().SetActive(displayMilestones);
}

void CompletionPanelWidget::OnMotionStarted()
{
    _progressionText->SetText(_stringProgression);
}

// Stores the values without drawing them, so that the caller decides when they show. The gauge
// share and the text are worked out together and can't drift apart.
void CompletionPanelWidget::Recalculate(int current, int max)
{
    _currentProgression = current;
    _maxProgression = max;
    _normalisedProgression = Normalised(current, max);
    _stringProgression = Fraction(current, max);
}

void CompletionPanelWidget::SetProgression(int currentProgression, int maxProgression)
{
    Recalculate(currentProgression, maxProgression);
    RefreshProgressionDisplay();
}

void CompletionPanelWidget::RefreshProgressionDisplay()
{
    // Compares the raw numbers, not the gauge share. With 0 of 0 the test 0 >= 0 holds, in line
    // with the full gauge that Normalised gives.
    ShowForm(_currentProgression >= _maxProgression ? Form::CALL_TO_CLAIM : Form::PROGRESSION);
    _completionGauge->SetFillAmount(_normalisedProgression);
    _progressionText->SetText(_stringProgression);
}

// Sets the starting picture and the tween's two ends but starts nothing. Going from 2 to 3 of 4
// puts the gauge at 0.5 and has the tween end at 0.75. Icons, colours and chest keep their earlier
// look until the motion's end calls RefreshProgressionDisplay, while NormalisedProgression() gives
// 0.75 straight away.
void CompletionPanelWidget::AnimateProgression(int previousProgression, int currentProgression, int maxProgression)
{
    Recalculate(currentProgression, maxProgression);
    const float previous = Normalised(previousProgression, maxProgression);
    _progressionText->SetText(Fraction(previousProgression, maxProgression));
    _completionGauge->SetFillAmount(previous);
    _tweenGauge->from = previous;
    _tweenGauge->to = _normalisedProgression;
}

// Leaves the stored progress alone, so a later RefreshProgressionDisplay, such as at the end of a
// motion, replaces this look with the one for progress or claim.
void CompletionPanelWidget::SetRewardClaimed(const std::string& localisedCompletionText)
{
    ShowForm(Form::REWARD_CLAIMED);
    _progressionText->SetText(localisedCompletionText);
    _completionGauge->SetFillAmount(1);
}

void CompletionPanelWidget::ShowForm(Form form)
{
    const bool isProgression = form == Form::PROGRESSION;
    _progressionIcon->Owner().SetActive(isProgression);
    _completedIcon->Owner().SetActive(!isProgression);
    _milestoneText->Owner().SetActive(_milestonesEnabled && form != Form::REWARD_CLAIMED);
    _progressionText->SetColor(isProgression ? CustomColorHelper::ACTIVE_BLUE : CustomColorHelper::SUN_YELLOW);
    _completionGauge->SetColor(isProgression ? CustomColorHelper::PUR_WHITE : CustomColorHelper::SUN_YELLOW);
    if (form != Form::REWARD_CLAIMED) {
        _milestoneText->SetColor(isProgression ? CustomColorHelper::CLEAR_BLUE : CustomColorHelper::ACTIVE_BLUE);
    }
    const bool isCallToClaim = form == Form::CALL_TO_CLAIM;
    // A claimed reward shares its icon and yellow with a reached goal; on the button, the NORMAL
    // state and the closed chest tell the two apart.
    _claimButton->ChangeState(isCallToClaim ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NORMAL);
    _claimButton->RefreshIcon(isCallToClaim ? _chestOpenIcon : _chestCloseIcon);
}

void CompletionPanelWidget::LockClaimCapability()
{
    // The button exists only after Init, so the check lets an owner lock the panel earlier. The
    // lock isn't remembered: the next ShowForm puts the button into another state.
    if (_claimButton) {
        _claimButton->ChangeState(ButtonStateEnum::LOCK);
        _claimButton->RefreshIcon(_chestCloseIcon);
    }
    _progressionText->SetText(std::string());
    _milestoneText->SetText(std::string());
}

void CompletionPanelWidget::SetMilestone(const std::string& milestoneText)
{
    _milestoneText->Owner().SetActive(true);
    _milestoneText->SetText(milestoneText);
}

void CompletionPanelWidget::OnClaimButtonClicked(int)
{
    _onClaimButtonClicked.Execute();
}

} // namespace Halberd
