/*
 * Keeps animators enabled only while their rectangle has a corner in the viewport. The check runs
 * at the start and again when scrolling has paused: each scroll event restarts a countdown, and
 * OnUpdate checks once when it runs out.
 */
#include "game/kit/toolkit/lists/ScrollRectDisableInvisibleAnimations.h"

#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/ui/controls/ScrollView.h"

namespace Halberd {

void ScrollRectDisableInvisibleAnimations::Describe(TypeBuilder<ScrollRectDisableInvisibleAnimations>& type)
{
    type.Field("scrollRect", &Self::_scrollRect).Required();
    type.Field("viewport", &Self::_viewport);
    type.Field("checkScrollStopDelay", &Self::_checkScrollStopDelay);
}

void ScrollRectDisableInvisibleAnimations::ScrollStopped()
{
    for (const Handle<Animator>& animator : _widgets) {
        // The list is gathered once, in OnStart, so an entry may have become null since.
        if (animator) {
            animator->SetEnabled(IsInView(animator->GetComponent<RectTransform>()));
        }
    }
}

void ScrollRectDisableInvisibleAnimations::OnStart()
{
    const std::vector<Animator*> animators = Owner().GetComponentsInChildren<Animator>();
    _widgets.assign(animators.begin(), animators.end());
    ScrollStopped();
    _scrollRect->valueChanged.Add({this, &Self::OnScrolled});
}

void ScrollRectDisableInvisibleAnimations::OnUpdate()
{
    // Zero or less means that no check is pending.
    if (_timeToCalculateStop <= 0) {
        return;
    }
    _timeToCalculateStop -= Time::Delta();
    if (_timeToCalculateStop <= 0) {
        ScrollStopped();
    }
}

bool ScrollRectDisableInvisibleAnimations::IsInView(const RectTransform* rect) const
{
    // Without a viewport nothing counts as in view, and every animator is switched off.
    if (!_viewport || !rect) {
        return false;
    }
    const std::array<Vector3, 4> view = _viewport->WorldCorners();
    // One corner inside is enough, and the edges count as inside.
    return std::ranges::any_of(rect->WorldCorners(), [low = view[0], high = view[2]](Vector3 corner) {
        return corner.x >= low.x && corner.x <= high.x && corner.y >= low.y && corner.y <= high.y;
    });
}

} // namespace Halberd
