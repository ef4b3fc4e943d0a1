/*
 * Drives a component through its life. Changes to its enabled state, its activity or its dying all
 * lead to Refresh, which compares the state wanted with the state reached and runs the hooks that
 * are due. Hooks run through Call, so an exception is logged and the remaining steps still happen.
 */
#include "engine/scene/Component.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Graveyard.h"

#include <fmt/format.h>

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Component::~Component()
{
    // The loop's lists hold plain pointers, so a live component must leave them before its memory
    // goes.
    if (ComponentLoop* loop = _isLive ? FindGlobal<ComponentLoop>() : nullptr) {
        loop->Remove(*this);
    }
}

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) {
        Refresh();
    }
}

Handle<Routine> Component::StartRoutine(Task<> task)
{
    if (!Owner().IsActiveInHierarchy()) {
        Console::Error(fmt::format("{} cannot start a routine while '{}' is inactive", TypeName(), Owner().Path()));
        return nullptr;
    }
    _hasRoutines = true;
    return Base::StartRoutine(*this, std::move(task));
}

void Component::StopAllRoutines()
{
    _hasRoutines = false;
    StopRoutinesOf(*this);
}

void Component::Destroy()
{
    Global<Graveyard>().Condemn({this, &Component::DestroyNow});
}

void Component::DestroyNow()
{
    if (_isDying || !_owner) {
        return;
    }
    Global<Graveyard>().Bury(this);
    // Runs while the owner still lists the component, so OnDisable and OnDestroy can reach both
    // owner and neighbours.
    RunDestroyHook();
    Expire();
    RemoveFirst(_owner->_components, this);
    _owner->MarkSubtreeChanged();

    // The owner no longer knows of this component, which a Ref may keep for longer than the owner lives.
    Global<Graveyard>().Condemn(Action::Unowned([self = Ref(this)] { self->_owner = nullptr; }));
}

void Component::OnFixedUpdate()
{
    // Reached only when a class has no override. The first pass calls it once, and Add then skips
    // this list.
    Global<ComponentLoop>().NeverList(*this, UpdateKind::FIXED);
}

void Component::OnUpdate()
{
    Global<ComponentLoop>().NeverList(*this, UpdateKind::FRAME);
}

void Component::OnLateUpdate()
{
    Global<ComponentLoop>().NeverList(*this, UpdateKind::LATE);
}

void Component::Refresh()
{
    // Evaluated afresh at each use, because a hook may deactivate the object or destroy the
    // component.
    const auto isActive = [this] { return _owner && _owner->IsActiveInHierarchy() && !_isDying; };
    // A change made inside OnCreate is not handled here; the outer call picks it up once the hook
    // returns.
    if (_isInCreation) {
        return;
    }
    if (!_isCreated && isActive()) {
        _isCreated = true;
        _isInCreation = true;
        Call(&Component::OnCreate);
        _isInCreation = false;
    }

    const bool isLive = _isEnabled && isActive();
    if (isLive != _isLive) {
        // Set before the hook, so that a SetEnabled within OnEnable or OnDisable compares against
        // the new state.
        _isLive = isLive;
        if (isLive) {
            Global<ComponentLoop>().Add(*this);
            Call(&Component::OnEnable);
        } else {
            Global<ComponentLoop>().Remove(*this);
            Call(&Component::OnDisable);
        }
    }

    // Asks for activity and not for _isLive, so disabling alone leaves routines running.
    if (_hasRoutines && !isActive()) {
        StopAllRoutines();
    }
}

void Component::RunDestroyHook()
{
    if (std::exchange(_isDying, true)) {
        return;
    }
    // With _isDying set, this can no longer create or enable; it runs OnDisable if the component
    // was live and stops its routines.
    Refresh();
    if (_isCreated) {
        Call(&Component::OnDestroy);
    }
}

void Component::Notify(void (Component::*hook)())
{
    if (_isCreated && !_isDying) {
        Call(hook);
    }
}

void Component::Call(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        ReportFailure(exception);
    }
}

void Component::ReportFailure(const std::exception& exception) const
{
    Console::Exception(exception, fmt::format("{} of '{}'", TypeName(), _owner ? _owner->Path() : std::string()));
}

} // namespace Engine
