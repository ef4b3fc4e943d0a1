#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Animator;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;
class MotionSequence;
class MovingMotionUIParticles;
class NumberCounterMotionTween;

/// An amount of a currency: its icon, the amount and, unless there is none, the cap.
class CurrencyWidget : public Component
{
    DECLARE_TYPE(CurrencyWidget, Component);

public:
    static void Describe(TypeBuilder<CurrencyWidget>& type);

    /// The cap of what has none.
    static constexpr int NO_CAP = std::numeric_limits<int>::max();

    void SetCurrencyTile(Ref<Sprite> icon, int amount, int cap);
    virtual void UpdateCurrencyAmount(int amount, int cap);
    Handle<Image> GetCurrencyImage() const { return _currencyIcon; }
    /// The count-up of the amount; none where the widget never counts.
    Handle<NumberCounterMotionTween> CounterTween() const { return _counterTween; }

protected:
    Handle<Image> _currencyIcon;
    Handle<Text> _currencyAmount;
    Handle<Text> _currencyCap;
    Handle<NumberCounterMotionTween> _counterTween;
};

/// An energy: a gauge that fills behind the icon, and the countdown to the next refill.
class EnergyRefreshWidget final : public CurrencyWidget
{
    DECLARE_TYPE(EnergyRefreshWidget, CurrencyWidget);

public:
    static void Describe(TypeBuilder<EnergyRefreshWidget>& type);

    /// The gauge's share of `cap`: none of a cap of nothing, and never past full.
    static float FillAmount(int amount, int cap);

    struct EnergySprites
    {
        Ref<Sprite> iconFill;
        Ref<Sprite> iconFillBackground;
        Ref<Sprite> iconBackground;
        Ref<Sprite> iconLightBack;
        Ref<Sprite> iconFillBackgroundLight;
    };

    void SetCurrencyTile(const EnergySprites& sprites, int amount, int cap, const std::string& refreshTimer);
    void UpdateCurrencyAmount(int amount, int cap) override;
    void RefreshTimer(const std::string& refreshTimer);

private:
    Handle<Text> _refreshTimer;
    Handle<Image> _iconFill;
    Handle<Image> _iconFillBackground;
    Handle<Image> _iconFillBackgroundLight;
    Handle<Image> _iconLightBack;
    Handle<Image> _iconFlare;
    Handle<Animator> _animator;
};

/// One tile of the header bar. It shows a plain or an energy currency, a plus when more can be had, and reports taps
/// with its currency.
class HeaderCurrencyWidget final : public Component
{
    DECLARE_TYPE(HeaderCurrencyWidget, Component);

public:
    static void Describe(TypeBuilder<HeaderCurrencyWidget>& type);

    struct Content
    {
        uint32_t id = 0;
        Ref<Sprite> icon;
        int amount = 0;
        bool isItemRefillable = false;
        int cap = CurrencyWidget::NO_CAP;
        std::string refreshTimer;
        Ref<Sprite> iconFill;
        Ref<Sprite> iconFillBackground;
        Ref<Sprite> iconLightBack;
        Ref<Sprite> iconFillBackgroundLight;
    };

    void Init();
    void CleanUp();
    void SetTile(const Content& content);
    void RefreshTimer(const std::string& timer);
    void UpdateCurrencyAmount(int amount, int cap);
    /// Flies particles from `source` to the icon while the amount counts up to `current` from `delta` below it.
    void PlayMotion(Handle<Graphic> source, int current, int delta);

    Signal<uint32_t>& onButtonNormalState() { return _onButtonNormalState; }
    Signal<uint32_t>& onButtonSelectedState() { return _onButtonSelectedState; }

    Handle<HB_BaseButton> button;

protected:
    void OnDestroy() override;

private:
    template <class W>
    W& ShowWidget(Handle<W>& widget, const Ref<Template>& widgetTemplate);
    void OnNormalClick(int) { _onButtonNormalState.Execute(_currencyID); }
    void OnSelectedClick(int) { _onButtonSelectedState.Execute(_currencyID); }
    bool IsCountingUp() const;
    void InitParticles(Graphic& source);
    void GiveParticlesTheIcon();

    Ref<Template> _currencyWidgetTemplate;
    Ref<Template> _energyRefreshWidgetTemplate;
    Handle<Image> _plusIcon;
    Handle<MotionSequence> _currencyGainedMotion;
    Ref<Template> _particleTemplate;
    Handle<Image> _motionTargetDummy;

    uint32_t _currencyID = 0;
    Handle<CurrencyWidget> _currencyWidget;
    Handle<EnergyRefreshWidget> _energyRefreshWidget;
    Ref<Sprite> _currentIcon;
    Handle<MovingMotionUIParticles> _particles;
    bool _particleInitialized = false;
    Handle<RectTransform> _motionTargetTransform;
    Signal<uint32_t> _onButtonNormalState;
    Signal<uint32_t> _onButtonSelectedState;
};

/// The header's tiles, each of which knows its own button.
class HeaderTilePoolWidget final : public TilePoolWidget<HeaderCurrencyWidget>
{
    DECLARE_TYPE(HeaderTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const std::monostate& args) override;
};

} // namespace Halberd
