#pragma once

#include "engine/ui/controls/SlidingControl.h"

namespace Engine {

/// Shows which part of something is in view, and lets the player move it.
class Scrollbar final : public SlidingControl
{
    DECLARE_TYPE(Scrollbar, SlidingControl);

public:
    float Value() const { return _value; }

    /// Sets the handle's place and its length, both as shares of the track, and raises nothing.
    void Show(float value, float size);

    /// Raised when the player moves the handle.
    Event<float> moved;

protected:
    void SlideTo(float share) override;
    float HandleShare() const override { return _value * (1 - _size) + _size / 2; }

private:
    float _value = 0;
    float _size = 1;
};

} // namespace Engine
