#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

enum class SlideDirection
{
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    BOTTOM_TO_TOP,
    TOP_TO_BOTTOM
};
ENUM_NAMES(SlideDirection, LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM)

/// A control with a handle that is dragged along a track. The track is the handle's parent.
///
/// A share is a place on the track: 0 where the direction starts and 1 where it ends.
class SlidingControl : public Selectable, public DragHandler
{
    DECLARE_TYPE(SlidingControl, Selectable);

public:
    static void Describe(TypeBuilder<SlidingControl>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    /// The player wants the middle of the handle here, which may be beyond the track.
    virtual void SlideTo(float share) = 0;
    virtual float HandleShare() const = 0;

    /// Anchors a rectangle to a stretch of its parent.
    void AnchorBetween(RectTransform& rect, float fromShare, float toShare) const;

    /// May be empty; the control's own rectangle is the track then.
    Handle<RectTransform> _handle;

private:
    Axis TrackAxis() const;
    float Oriented(float share) const;
    std::optional<float> ShareAt(const PointerEvent& event) const;

    SlideDirection _direction = SlideDirection::LEFT_TO_RIGHT;
    /// How far from its middle the handle was taken, so that it does not jump.
    float _grip = 0;
};

} // namespace Engine
