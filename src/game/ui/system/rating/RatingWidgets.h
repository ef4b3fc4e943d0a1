#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Halberd {

class HB_BaseButton;

/// One star of a rating: it lights when selected, can pulse its halo, and reports its index when touched.
class RatingStarWidget final : public Component
{
    DECLARE_TYPE(RatingStarWidget, Component);

public:
    static void Describe(TypeBuilder<RatingStarWidget>& type);

    /// Seconds of the halo's breath and of each half of the selection pulse.
    static constexpr float HALO_PERIOD = 1;
    static constexpr float PULSE_DURATION = 0.2f;

    void Init(int starIndex);
    void Select(bool isSelected);
    void DisplayHalo(bool display);

    /// Scales the star up and back after `delay` seconds.
    void NeedSelectionFeedback(float delay);

    int Index() const { return _index; }

    Signal<int> onStarClicked;

private:
    void OnDestroy() override;
    void OnClicked(int) { onStarClicked.Execute(_index); }
    void BreatheHalo(float from, float to);
    void FeedbackReturn();

    Handle<Image> _icon;
    Handle<Image> _halo;
    Handle<HB_BaseButton> _button;
    int _index = 0;
};

/// A row of stars made from a template. Touching star i selects the first i + 1 and reports i + 1.
class HB_RatingWidget final : public Component
{
    DECLARE_TYPE(HB_RatingWidget, Component);

public:
    static void Describe(TypeBuilder<HB_RatingWidget>& type);

    /// Once only: a second call would make a second row.
    void Init();
    void SetSelection(int count);
    void DisplayHalos(bool display);

    /// A wave of pulses from the left.
    void PlayUnselectedFeedback();

    const std::vector<Handle<RatingStarWidget>>& Stars() const { return _stars; }

    /// With the number of stars chosen, from 1.
    Signal<int> onRatingClicked;

private:
    void OnDestroy() override;
    void OnStarClicked(int index);

    int _nbStar = 5;
    Handle<RatingStarWidget> _starTemplate;

    /// Seconds between the pulses of two neighbours.
    float _delayBetweenWave = 0.1f;
    std::vector<Handle<RatingStarWidget>> _stars;
};

} // namespace Halberd
