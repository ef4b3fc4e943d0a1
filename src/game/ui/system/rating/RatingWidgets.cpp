/*
 * Runs a row of rating stars: the row copies a template star, numbers the copies from zero and
 * reports a touch as a count from one. A click goes from the button to the star's onStarClicked,
 * then to the row, which recolours its stars before it passes the count on. The halo's looping
 * scale and the star's short pulse are tweens on separate owners. The row's Init must come first,
 * because its other methods walk the list that Init fills.
 */
#include "game/ui/system/rating/RatingWidgets.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

namespace {

constexpr float HALO_SMALL = 1.5f;
constexpr float HALO_LARGE = 2.0f;
constexpr float PULSE_SCALE = 1.3f;

void SetUniformScale(SceneObject& object, float scale)
{
    object.transform.SetLocalScale({scale, scale, scale});
}

} // namespace

void RatingStarWidget::Describe(TypeBuilder<RatingStarWidget>& type)
{
    type.Field("icon", &RatingStarWidget::_icon).Required();
    type.Field("halo", &RatingStarWidget::_halo).Required();
    type.Field("button", &RatingStarWidget::_button).Required();
}

void RatingStarWidget::Init(int starIndex)
{
    _index = starIndex;
    _button->InitButton();
    _button->onClick.Add({this, &RatingStarWidget::OnClicked});
    _halo->SetColor(CustomColorHelper::SUN_YELLOW);
}

void RatingStarWidget::Select(bool isSelected)
{
    _icon->SetColor(isSelected ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::DISABLE_GREY);
}

// The running tween is stopped in both cases: showing the halo twice would otherwise start a
// second loop on it, and hiding it would leave a loop that restarts itself.
void RatingStarWidget::DisplayHalo(bool display)
{
    _halo->Owner().SetActive(display);
    Tweens::Stop(_halo->Owner());
    if (display) {
        BreatheHalo(HALO_SMALL, HALO_LARGE);
    }
}

// Each completion calls this again with the ends swapped: 1.5 to 2.0 in one second, then 2.0 to
// 1.5 in the next.
void RatingStarWidget::BreatheHalo(float from, float to)
{
    // Back and forth for as long as the halo shows.
    Tweens::Start(_halo->Owner(),
                  {
                      .from = from,
                      .to = to,
                      .duration = HALO_PERIOD,
                      .ease = Ease::IN_OUT_SINE,
                      .onUpdate = {this, [this](float scale) { SetUniformScale(_halo->Owner(), scale); }},
                      .onComplete = {this, [this, from, to] { BreatheHalo(to, from); }},
                  });
}

void RatingStarWidget::NeedSelectionFeedback(float delay)
{
    Tweens::Start(Owner(), {
                               .from = 1,
                               .to = PULSE_SCALE,
                               .duration = PULSE_DURATION,
                               .delay = delay,
                               .ease = Ease::IN_QUADRATIC,
                               .onUpdate = {this, [this](float scale) { SetUniformScale(Owner(), scale); }},
                               .onComplete = {this, &RatingStarWidget::FeedbackReturn},
                           });
}

// Second half of the pulse, from 1.3 back to 1. It has no delay because the first half has already
// waited for the star's turn.
void RatingStarWidget::FeedbackReturn()
{
    Tweens::Start(Owner(), {
                               .from = PULSE_SCALE,
                               .to = 1,
                               .duration = PULSE_DURATION,
                               .ease = Ease::IN_QUADRATIC,
                               .onUpdate = {this, [this](float scale) { SetUniformScale(Owner(), scale); }},
                           });
}

void RatingStarWidget::OnDestroy()
{
    // The tween callbacks use this star, so they must not run once it is gone.
    Tweens::StopWithin(Owner());
}

void HB_RatingWidget::Describe(TypeBuilder<HB_RatingWidget>& type)
{
    type.Field("nbStar", &HB_RatingWidget::_nbStar);
    type.Field("starTemplate", &HB_RatingWidget::_starTemplate).Required();
    type.Field("delayBetweenWave", &HB_RatingWidget::_delayBetweenWave);
}

void HB_RatingWidget::Init()
{
    _starTemplate->Owner().SetActive(false);
    for (int index = 0; index < _nbStar; ++index) {
        SceneObject& object = Instantiate(_starTemplate->Owner(), &Owner());
        // The template was hidden above, so each copy is switched on by itself.
        object.SetActive(true);
        object.transform.SetLocalScale({1, 1, 0});
        RatingStarWidget& star = object.RequireComponent<RatingStarWidget>();
        star.Init(index);
        star.onStarClicked.Bind({this, &HB_RatingWidget::OnStarClicked});
        _stars.emplace_back(&star);
    }
}

void HB_RatingWidget::SetSelection(int count)
{
    for (const Handle<RatingStarWidget>& star : _stars) {
        // A count of 3 lights stars 0, 1 and 2; a count of 0 greys the whole row.
        star->Select(star->Index() < count);
    }
}

void HB_RatingWidget::DisplayHalos(bool display)
{
    for (const Handle<RatingStarWidget>& star : _stars) {
        star->DisplayHalo(display);
    }
}

void HB_RatingWidget::PlayUnselectedFeedback()
{
    for (const Handle<RatingStarWidget>& star : _stars) {
        // With the default delay of 0.1, star 0 pulses at once and star 4 after 0.4 seconds.
        star->NeedSelectionFeedback(static_cast<float>(star->Index()) * _delayBetweenWave);
    }
}

void HB_RatingWidget::OnStarClicked(int index)
{
    SetSelection(index + 1);
    onRatingClicked.Execute(index + 1);
}

void HB_RatingWidget::OnDestroy()
{
    for (const Handle<RatingStarWidget>& star : _stars) {
        // On teardown a star may be gone before the row, so its handle is tested first.
        if (star) {
            star->onStarClicked.UnbindAll(this);
        }
    }
}

} // namespace Halberd
