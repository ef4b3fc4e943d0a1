/*
 * Holds the logic of several small views, which share no state with one another. The timer stores
 * a finish date and derives the remaining seconds from it on each refresh, while a routine wakes
 * it until no time is left. The watermark prints two numbers from the populations model, and the
 * remaining two act once on their own object when they are set up.
 */
#include "game/ui/shell/ShellViews.h"

#include "base/text/Strings.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_AbstractStateButton.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// Seconds between two refreshes of a countdown.
constexpr float COUNTDOWN_STEP = 1;

} // namespace

void TimerView::Describe(TypeBuilder<TimerView>& type)
{
    // None of these is required, so the title and the text are checked before each use.
    type.Field("title", &Self::_title);
    type.Field("text", &Self::_text);
    type.Field("rectTransform", &Self::_rectTransform);
}

void TimerView::SetTime(float seconds)
{
    _time = seconds;
    // The date is what counts from here on, as Refresh recomputes _time from it. Set to 30 at real
    // time 100, it holds 130; at 112.4 there are 17.6 seconds left, shown as 17.
    _finishDate = Time::RealTime() + seconds;
    Refresh();
}

void TimerView::TryCountdown()
{
    // Callers and OnEnable both come here, so a time set while the object was inactive starts
    // counting once the object is enabled.
    if (_time == 0 || _countdown || !Owner().IsActiveInHierarchy()) {
        return;
    }
    ShowTitle(true);
    _countdown = StartRoutine(Countdown());
}

/// Forgetting the last text makes the next refresh write both texts again.
void TimerView::TryResetTime()
{
    if (!_countdown) {
        return;
    }
    StopRoutine(_countdown);
    // TryCountdown refuses to start while this handle is set, so it has to be cleared along with
    // the stop.
    _countdown = {};
    _previousTimerValue.reset();
}

void TimerView::OnEnable()
{
    ShowTitle(false);
    TryCountdown();
}

void TimerView::Refresh()
{
    // Measured against the date instead of subtracting a step, so late wake-ups do not add up to
    // an error.
    _time = static_cast<float>(_finishDate - Time::RealTime());
    std::string timeText = StringFormatHelper::SecondToTime(static_cast<int>(_time));
    if (timeText == _previousTimerValue) {
        return;
    }
    _previousTimerValue = timeText;
    if (_title) {
        // The placeholder is removed from the title because the time is written into a text of its
        // own.
        _title->SetText(LocalizationKey(_localizationKey).Replace("{:Timer}", ""));
    }
    if (_text) {
        _text->SetText(std::move(timeText));
    }
}

Task<> TimerView::Countdown()
{
    // The last wait can overshoot: with 0.4 seconds left, a full second is still waited and _time
    // becomes about -0.6, which the cast in Refresh turns into 0.
    while (_time > 0) {
        co_await WaitRealSeconds(COUNTDOWN_STEP);
        Refresh();
    }
    // An overshoot leaves a negative value, but TryCountdown recognises only exactly 0 as no time
    // left.
    _time = 0;
    _countdown = {};
    ShowTitle(false);
}

void TimerView::ShowTitle(bool isShown) const
{
    if (_title) {
        _title->Owner().SetActive(isShown);
    }
}

void WatermarkView::Describe(TypeBuilder<WatermarkView>& type)
{
    type.Field("population", &Self::_population).Required();
}

void WatermarkView::Initialize()
{
    _populationsModel = GetModel<PopulationsModel>();
    if (!_populationsModel) {
        return;
    }
    _populationsModel->populationChanged.Bind({this, &Self::PopulationChangedHandler});
    // Shows the current values at once, without waiting for a change. The two numbers are joined
    // without a separator, so 1 and 0 read as "10".
    Show(PopulationsModel::IS_RATING_POPULATION, _populationsModel->IsTestingPopulation());
}

void WatermarkView::OnDestroy()
{
    if (_populationsModel) {
        // Covers a view destroyed before any change came; after a change the handler has already
        // unbound itself.
        _populationsModel->populationChanged.Unbind({this, &Self::PopulationChangedHandler});
    }
}

void WatermarkView::Show(uint32_t first, uint32_t second) const
{
    _population->SetText(fmt::format("{}{}", first, second));
}

void WatermarkView::PopulationChangedHandler(uint32_t first, uint32_t second)
{
    _populationsModel->populationChanged.Unbind({this, &Self::PopulationChangedHandler});
    Show(first, second);
}

void DisableButtonView::Initialize()
{
    _button = &Owner().RequireComponent<HB_AbstractStateButton>();
    _button->InitButton();
    _button->ChangeState(ButtonStateEnum::DISABLED);
}

void AddUniqueSuffixToObjectNameBehaviour::OnCreate()
{
    // An object named "Button" whose component has slot 42 becomes "Button_42". The slot comes
    // from this component's own id, so the name is built before Destroy.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), Handle<const Component>(this).Id().slot));
    Destroy();
}

} // namespace Halberd
