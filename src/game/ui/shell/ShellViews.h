#pragma once

#include "base/tasks/Routine.h"
#include "engine/scene/Component.h"
#include "framework/tessel/AbstractView.h"
#include "game/net/bridge/VantorComplientView.h"

#include <optional>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

class HB_AbstractStateButton;
class PopulationsModel;

/// A countdown in a text, refreshed once a real second, so that pauses and the battle's speed do not slow it. A caller
/// that reuses the view calls TryResetTime, SetTime and TryCountdown, in that order.
class TimerView final : public Tessel::AbstractView
{
    DECLARE_TYPE(TimerView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<TimerView>& type);

    void SetLocalizationKey(std::string key) { _localizationKey = std::move(key); }
    void SetTime(float seconds);
    /// Does nothing without time left, while a countdown runs, or on an inactive object.
    void TryCountdown();
    void TryResetTime();

    Handle<RectTransform> rectTransform() const { return _rectTransform; }
    float TimeLeft() const { return _time; }

private:
    void OnEnable() override;

    void Refresh();
    Task<> Countdown();
    void ShowTitle(bool isShown) const;

    Handle<Text> _title;
    Handle<Text> _text;
    Handle<RectTransform> _rectTransform;
    /// The real time since start at which the countdown reaches 0.
    double _finishDate = 0;
    /// Seconds left; 0 means that there is no countdown.
    float _time = 0;
    Handle<Routine> _countdown;
    std::string _localizationKey;
    std::optional<std::string> _previousTimerValue;
};

/// Writes the player's test populations into a text: the rating one, then the store's testing one, as 0 or 1 each.
/// Only the first change after it is made is shown.
class WatermarkView final : public Tessel::AbstractView
{
    DECLARE_TYPE(WatermarkView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<WatermarkView>& type);

private:
    void Initialize() override;
    void OnDestroy() override;

    void Show(uint32_t first, uint32_t second) const;
    void PopulationChangedHandler(uint32_t first, uint32_t second);

    Handle<Text> _population;
    Handle<PopulationsModel> _populationsModel;
};

/// A view with nothing of its own, for objects that the context must know of.
class GUIDView final : public Tessel::AbstractView
{
    DECLARE_TYPE(GUIDView, Tessel::AbstractView);
};

/// Puts the state button of its object into the disabled state for good.
class DisableButtonView final : public Tessel::AbstractView
{
    DECLARE_TYPE(DisableButtonView, Tessel::AbstractView);

private:
    void Initialize() override;

    Handle<HB_AbstractStateButton> _button;
};

/// Makes its object's name unique, as UI events are addressed by name, and then goes.
class AddUniqueSuffixToObjectNameBehaviour final : public Component
{
    DECLARE_TYPE(AddUniqueSuffixToObjectNameBehaviour, Component);

private:
    void OnCreate() override;
};

} // namespace Halberd
