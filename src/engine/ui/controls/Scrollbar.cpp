#include "engine/ui/controls/Scrollbar.h"

namespace Engine {
namespace {

/// The handle of a very long list can still be seen and taken.
constexpr float SMALLEST_SIZE = 0.08f;

} // namespace

void Scrollbar::Show(float value, float size)
{
    _value = Math::Clamp01(value);
    _size = Math::Clamp(size, SMALLEST_SIZE, 1.0f);
    if (_handle) {
        AnchorBetween(*_handle, HandleShare() - _size / 2, HandleShare() + _size / 2);
    }
}

void Scrollbar::SlideTo(float share)
{
    if (_size < 1) {
        Show((share - _size / 2) / (1 - _size), _size);
        moved.Raise(_value);
    }
}

} // namespace Engine
