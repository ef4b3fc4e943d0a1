/*
 * Holds the live components in one list per update kind and calls their hooks. Run first delivers
 * outstanding OnStart calls, then closes gaps, then walks the list. Components come and go while a
 * list is being walked, so Remove only blanks a slot and Add only appends. Each component stores
 * its own index in each list, which must agree with its slot.
 */
#include "engine/scene/ComponentLoop.h"

#include "engine/scene/Scenes.h"

namespace Engine {

void ComponentLoop::RunStarts()
{
    // Goes by index and rereads the size, since an OnStart may enable further components, which
    // then start in this same loop.
    for (size_t index = 0; index < _waitingToStart.size(); ++index) {
        Component* component = _waitingToStart[index].Get();
        // One that was disabled meanwhile is dropped without being marked, and Add queues it again
        // later. One queued twice starts once.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            component->Call(&Component::OnStart);
        }
    }
    _waitingToStart.clear();
}

void ComponentLoop::Run(UpdateKind kind)
{
    RunStarts();
    const size_t list = static_cast<size_t>(kind);
    // Comes after the starts, so that gaps left by an OnStart are closed too, and before the pass,
    // whose indices must not shift.
    CloseGaps(list);
    switch (kind) {
    case UpdateKind::FIXED:
        return RunPass<&Component::OnFixedUpdate>(_lists[list]);
    case UpdateKind::FRAME:
        return RunPass<&Component::OnUpdate>(_lists[list]);
    case UpdateKind::LATE:
        return RunPass<&Component::OnLateUpdate>(_lists[list]);
    }
}

void ComponentLoop::NotifyFocusChanged(bool hasFocus)
{
    NotifyAll([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void ComponentLoop::NotifyPauseChanged(bool isPaused)
{
    NotifyAll([isPaused](Component& component) { component.OnPauseChanged(isPaused); });
}

void ComponentLoop::NotifyQuit()
{
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void ComponentLoop::Add(Component& component)
{
    if (!component._isStarted) {
        _waitingToStart.emplace_back(&component);
    }
    for (size_t list = 0; list < _lists.size(); ++list) {
        // Skips lists that the component is already on, and those marked NEVER_LISTED.
        if (component._listIndices[list] == Component::NOT_LISTED) {
            component._listIndices[list] = static_cast<int>(_lists[list].components.size());
            _lists[list].components.push_back(&component);
        }
    }
}

void ComponentLoop::Remove(Component& component)
{
    for (size_t list = 0; list < _lists.size(); ++list) {
        Remove(component, list);
    }
}

void ComponentLoop::Remove(Component& component, size_t list)
{
    int& index = component._listIndices[list];
    // Both markers are negative, so an unlisted component is left as it is.
    if (index >= 0) {
        _lists[list].components[index] = nullptr;
        _lists[list].hasGaps = true;
        index = Component::NOT_LISTED;
    }
}

void ComponentLoop::NeverList(Component& component, UpdateKind kind)
{
    const size_t list = static_cast<size_t>(kind);
    Remove(component, list);
    // Must follow Remove, which would reset the marker to NOT_LISTED.
    component._listIndices[list] = Component::NEVER_LISTED;
}

void ComponentLoop::CloseGaps(size_t list)
{
    if (!std::exchange(_lists[list].hasGaps, false)) {
        return;
    }
    std::vector<Component*>& components = _lists[list].components;
    std::erase(components, nullptr);
    for (size_t index = 0; index < components.size(); ++index) {
        // Erasing moves later components down: in {A, null, C}, C goes from index 2 to 1.
        components[index]->_listIndices[list] = static_cast<int>(index);
    }
}

void ComponentLoop::NotifyAll(FunctionRef<void(Component&)> notify)
{
    for (Component* component : Global<Scenes>().FindComponents<Component>()) {
        try {
            // Tested just before each call, as an earlier notice may have begun to destroy this
            // component.
            if (component->_isCreated && !component->_isDying) {
                notify(*component);
            }
        } catch (const std::exception& exception) {
            component->ReportFailure(exception);
        }
    }
}

template <void (Component::*HOOK)()>
void ComponentLoop::RunPass(const List& list)
{
    // The count is fixed at the outset, so a component added during the pass waits for a later one
    // and gets its OnStart first.
    for (size_t index = 0, count = list.components.size(); index < count; ++index) {
        Component* component = list.components[index];
        try {
            if (component) {
                (component->*HOOK)();
            }
        } catch (const std::exception& exception) {
            // Caught inside the loop, so one failing component does not keep the rest from their
            // update.
            component->ReportFailure(exception);
        }
    }
}

} // namespace Engine
