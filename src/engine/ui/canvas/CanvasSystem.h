#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/ui/events/PointerEvent.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
struct DrawList;

/// Brings every canvas up to date in the layout phase, hands them to the renderer and finds what lies under a point.
class CanvasSystem final : public Object
{
public:
    CanvasSystem();

    /// Does all outstanding layout and fills all outdated meshes now.
    void Update();

    /// The topmost graphic that takes the pointer at this point.
    std::optional<PointerHit> Raycast(Vector2 screenPoint);

    void Add(Canvas& canvas);
    /// Which canvases are roots may have changed.
    void MarkNestingDirty() { _isNestingDirty = true; }

    // The two stages of each update.
    Event<> laidOut;
    Event<> meshesFilled;

private:
    /// Visits the root canvases that are on active objects, the oldest first.
    template <class Visit>
    void ForEachRoot(Visit visit);

    void FindRoots();
    void FitToScreen();
    void UpdateMeshes();
    void CollectDrawCalls(DrawList& list);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Canvas>> _roots;
    bool _isNestingDirty = false;
};

} // namespace Engine
