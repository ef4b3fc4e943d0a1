#pragma once

#include "base/Namespaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Halberd {

/// Switches off the animators of the rows that are out of sight, whenever the scrolling has stopped.
class ScrollRectDisableInvisibleAnimations final : public Component
{
    DECLARE_TYPE(ScrollRectDisableInvisibleAnimations, Component);

public:
    static void Describe(TypeBuilder<ScrollRectDisableInvisibleAnimations>& type);

    /// Checks at once.
    void ScrollStopped();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnScrolled(Vector2) { _timeToCalculateStop = _checkScrollStopDelay; }
    bool IsInView(const RectTransform* rect) const;

    Handle<ScrollView> _scrollRect;
    Handle<RectTransform> _viewport;

    /// Seconds without a move.
    float _checkScrollStopDelay = 0.2f;

    std::vector<Handle<Animator>> _widgets;
    float _timeToCalculateStop = 0;
};

} // namespace Halberd
