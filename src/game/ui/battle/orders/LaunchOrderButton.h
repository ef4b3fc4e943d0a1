#pragma once

#include "base/signals/Signal.h"
#include "game/presentation/buttons/AbstractStateButton.h"
#include "game/ui/battle/orders/OrderButtonTutorial.h"

#include <cstdint>
#include <limits>

namespace Engine {
class Image;
class Material;
class Text;
} // namespace Engine

namespace Halberd {

class MotionGroup;
class PositionMotionTween;

/// The button with which the player launches one order of a side. It shows a cooldown fill, a highlighted ready look,
/// a hold feedback, a flash with expanding waves when the cooldown is over, an emphasis, a slide and the order's first
/// tactic. The order panel drives it and keeps every timing rule; the button reports presses, releases and clicks with
/// the order's id.
class LaunchOrderButton final : public AbstractStateButton
{
    DECLARE_TYPE(LaunchOrderButton, AbstractStateButton);

public:
    enum class ButtonStateEnum
    {
        LOCKED,
        READY,
        ACTIVE
    };

    static constexpr std::uint32_t NO_ORDER = std::numeric_limits<std::uint32_t>::max();

    static void Describe(TypeBuilder<LaunchOrderButton>& type);

    void Click() override;
    void Press(bool isPressed) override;

    void SetClickable(bool isClickable) { _isClickable = isClickable; }
    void Hold(bool isHeld);

    const Ref<Material>& HighlightMaterial() const { return _highlightMaterial; }
    /// Shows at once while the button is ready.
    void SetHighlightMaterial(Ref<Material> material);

    /// Slides in from `startPosition` + the offset when hiding, else out to it.
    void StartMotion(float xOffset, float duration, float delay, bool isHiding);

    void InitTactics(const std::vector<int>& tactics, const std::string& tacticOneText);
    void HideTactics();
    /// The tactics of an order take no turns on this button: only the first one's text shows.
    void ActivateTactic(int rank) {}

    /// Makes the button the tutorial's element "battle_order_" + index, once.
    void InitTutorial(int index) { _tutorial.Init(*this, index); }

    /// One flash for each wave, each wave starting at a flash's peak.
    void StartCooldownOverFeedback();
    void StopTweens();
    /// `nbRepeat` more flashes follow this one.
    void StartFlashEffect(int nbRepeat);
    void EndFlashEffect(int nbRepeat);
    void StartWaveEffect(Image* target, float delay, float maxSize);
    void EndWaveEffect(Image* target);
    void HideCooldownOverEffect();

    /// For the scene to bind: a ready button flashes when it has slid back in.
    void OnWaveTransitionEnded();
    void StartEmphasisFeedback();

    Image& ForegroundFillImage() const;

    /// The button's local position, stored by its owner.
    Vector3 startPosition{1, 1, 1};
    std::uint32_t orderId = NO_ORDER;
    Handle<Image> orderIconImage;
    Signal<LaunchOrderButton&, std::uint32_t> pressed;
    Signal<LaunchOrderButton&, std::uint32_t> released;
    Signal<LaunchOrderButton&, std::uint32_t> clicked;

protected:
    void OnCreate() override;
    void OnStateChanged() override;

private:
    void TakeImages();
    void SetPressedAlpha(float alpha) const;
    bool TakesWaveImage(int waveNumber);
    void OnWaveGrown(Image* target);
    static void Show(Image* image, bool isShown);

    float _flashStartingFadeLevel = 0;
    float _flashEndingFadeLevel = 0.8f;
    /// Seconds of each half of one flash.
    float _flashFadeDuration = 0.05f;
    float _waveStartingFadeLevel = 1;
    float _waveEndingFadeLevel = 0;
    /// Seconds after the wave's own start.
    float _waveFadeDelay = 0.2f;
    float _waveFadeDuration = 0.5f;
    float _waveStartingScaleLevel = 1;
    float _waveScaleDuration = 0.7f;
    /// The scale that each wave grows to; there are as many flashes.
    std::vector<float> _wavesScaleMax;
    Handle<MotionGroup> _emphasisMotionGroup;
    Handle<PositionMotionTween> _waveTransitionMotionTween;
    Handle<MotionGroup> _tacticTextMotionGroup;
    Handle<Text> _tacticText;
    Ref<Material> _highlightMaterial;

    Handle<Image> _background;
    Handle<Image> _foreground;
    Handle<Image> _holdFeedback;
    Handle<Image> _cooldownOverFlash;
    Handle<Image> _cooldownOverWave;
    Handle<Image> _cooldownOverWave2;
    int _runningWaves = 0;
    int _startedWaves = 0;
    int _shownWave = 0;
    bool _isClickable = true;
    OrderButtonTutorial _tutorial;
};
ENUM_NAMES(LaunchOrderButton::ButtonStateEnum, LOCKED, READY, ACTIVE)

/// A look of a launch order button: it tints the background and the fill, shows the ready marker (the third image)
/// when it says so, and gives the fourth image its alpha.
class LaunchOrderButtonState final : public IButtonState
{
public:
    LaunchOrderButtonState(ButtonStateId id, bool displaysReady, Color tint = Color::WHITE, bool interactable = true);

    void Update(const ButtonGraphics& graphics) const override;

    bool displayReady;
    Color color;
};

} // namespace Halberd
