/*
 * Turns presses and drags along a track into shares, and hands them to SlideTo of the derived
 * control. ShareAt maps the screen point to a share of the track, and Oriented flips it for the
 * two directions that run against the axis. OnPointerDown sets the grip that each later OnDrag
 * subtracts.
 */
#include "engine/ui/controls/SlidingControl.h"

#include "engine/render/scene/Camera.h"

namespace Engine {

void SlidingControl::Describe(TypeBuilder<SlidingControl>& type)
{
    type.Field("handle", &SlidingControl::_handle);
    type.Field("direction", &SlidingControl::_direction);
}

void SlidingControl::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    const std::optional<float> share = ShareAt(event);
    if (!share || !IsInteractable()) {
        return;
    }
    if (_handle && _handle->ContainsScreenPoint(event.position, event.pressHit.camera.Get())) {
        // A handle with its middle at 0.5, taken at 0.53, gives a grip of 0.03; a drag to 0.63
        // then slides it to 0.6.
        _grip = *share - HandleShare();
    } else {
        _grip = 0;
        SlideTo(*share);
    }
}

void SlidingControl::OnDrag(const PointerEvent& event)
{
    if (const std::optional<float> share = ShareAt(event); share && IsInteractable()) {
        SlideTo(*share - _grip);
    }
}

void SlidingControl::AnchorBetween(RectTransform& rect, float fromShare, float toShare) const
{
    // Flipping swaps the ends: from right to left, 0 to 0.3 becomes 1 and 0.7, so they are sorted
    // before they become anchors.
    const auto [low, high] = std::minmax({Oriented(fromShare), Oriented(toShare)});
    rect.SetAnchors(With(rect.AnchorMin(), TrackAxis(), low), With(rect.AnchorMax(), TrackAxis(), high));
}

Axis SlidingControl::TrackAxis() const
{
    const bool isLevel = _direction == SlideDirection::LEFT_TO_RIGHT || _direction == SlideDirection::RIGHT_TO_LEFT;
    return isLevel ? Axis::HORIZONTAL : Axis::VERTICAL;
}

/// Turns a share into a fraction of the track's rectangle, and back.
float SlidingControl::Oriented(float share) const
{
    const bool isReversed = _direction == SlideDirection::RIGHT_TO_LEFT || _direction == SlideDirection::TOP_TO_BOTTOM;
    return isReversed ? 1 - share : share;
}

std::optional<float> SlidingControl::ShareAt(const PointerEvent& event) const
{
    const RectTransform& track = _handle && _handle->Parent() ? *_handle->Parent() : GetRectTransform();
    const std::optional<Vector2> point = track.ScreenToLocal(event.position, event.pressHit.camera.Get());
    const float length = Along(TrackAxis(), track.Size());
    // An empty track would divide by zero.
    if (!point || length <= 0) {
        return std::nullopt;
    }
    return Oriented(Along(TrackAxis(), *point - track.LocalRect().Min()) / length);
}

} // namespace Engine
