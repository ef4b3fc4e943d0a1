#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls the starts and updates of the live components, in the order in which they were enabled. One that is enabled
/// during a pass joins the next.
class ComponentLoop
{
public:
    /// Starts the components that have not started yet, and those that their starts enable.
    void RunStarts();

    /// Runs the pending starts, and then one pass of updates.
    void Run(UpdateKind kind);

    void NotifyFocusChanged(bool hasFocus);
    void NotifyPauseChanged(bool isPaused);
    void NotifyQuit();

    /// Takes the component off that list for good, as the default of a hook does: for a component that finds its
    /// update will have nothing to do for the rest of its life.
    void NeverList(Component& component, UpdateKind kind);

private:
    friend class Component;

    struct List
    {
        /// Null where a component has left, until the next pass.
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void Add(Component& component);
    void Remove(Component& component);
    void Remove(Component& component, size_t list);
    void CloseGaps(size_t list);
    static void NotifyAll(FunctionRef<void(Component&)> notify);

    template <void (Component::*HOOK)()>
    void RunPass(const List& list);

    std::vector<Handle<Component>> _waitingToStart;
    std::array<List, 3> _lists;
};

} // namespace Engine
