/*
 * Runs a context from binding to teardown. Setup binds and activates it,
 * ContextInitializationComplete starts what was bound, and LateFrame then updates the running
 * services, releases the newly ready ones and advances the timers. Services, extensions and timers
 * may call back into the context at any of these points, so the loops work on copies, on lists
 * swapped out beforehand, or by index. Services are held by reference, while slaves and timers are
 * handles that turn null when their object goes.
 */
#include "framework/tessel/AbstractContext.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "framework/tessel/AbstractContextExtension.h"
#include "framework/tessel/ContextHandler.h"
#include "framework/tessel/TesselDebug.h"
#include "framework/tessel/Timer.h"

namespace Tessel {

AbstractContext::AbstractContext() : id(ContextHandler::GetInstance().TakeContextId()) {}

void AbstractContext::Setup()
{
    ContextHandler& handler = ContextHandler::GetInstance();
    // Until ActivateContext runs, lookups still go to the earlier current context, or find none if
    // this is the first. Code that needs this context to be reachable belongs in BindServices or
    // later.
    Awaked();
    handler.RegisterNewContext(*this);
    Bind();
    handler.ActivateContext(*this);
    BindServices();
}

void AbstractContext::ContextInitializationComplete()
{
    // The size is read anew each round, so a service bound by another's Start is started in this
    // same pass. The Ref keeps the service alive should the list reallocate meanwhile.
    for (size_t index = 0; index < _services.size(); ++index) {
        Ref(_services[index])->Initialize();
    }
    DispatchStartEvents();
    for (const Ref<AbstractContextExtension>& extension : std::vector(_extensions)) {
        extension->DispatchStartEvents(*dispatcher);
    }
}

void AbstractContext::LateFrame(float now)
{
    // A service or timer may release the last outside reference to the context during the frame.
    const Ref<AbstractContext> keep = this;
    // The first delta covers all the time since the application started, for example 12 seconds
    // for a context created 12 seconds in. No timer sees it, because timers join only at the end
    // of UpdateTimers.
    const float deltaTime = now - std::exchange(_lastFrameTime, now);
    UpdateServices();
    // Coming after the updates, this gives a service its ModelsReady in one frame and its first
    // Update in the next.
    RunReadyServices();
    UpdateTimers(deltaTime);
}

void AbstractContext::Destroy()
{
    const Ref<AbstractContext> keep = this;
    for (const Handle<Timer>& timer : std::exchange(_timers, {})) {
        if (timer) {
            timer->Dispose();
        }
    }
    // Sent while the services, models and controllers still exist, so handlers can use them.
    DispatchDestroyEvents();

    for (const Ref<AbstractService>& service : std::vector(_services)) {
        service->Stop();
        service->Destroy();
    }
    _services.clear();

    // Leaves the handler before the models and bindings go, so that lookups and a master's
    // dispatches stop reaching this context first.
    ContextHandler::GetInstance().RemoveContext(*this);
    models.Dispose();
    dispatcher->Dispose();
}

void AbstractContext::Quit()
{
    Global<TesselDebug>().Dispose();
}

void AbstractContext::PlugExtension(Ref<AbstractContextExtension> extension)
{
    _extensions.push_back(extension);
    extension->PlugInto(*this);
}

void AbstractContext::AddTimer(Timer& timer)
{
    const Handle<Timer> handle = &timer;
    // A timer that already runs or already waits is not added again, so it advances once a frame.
    if (!Contains(_timers, handle)) {
        AddUnique(_addTimers, handle);
    }
}

void AbstractContext::QueueReadyService(AbstractService& service)
{
    _serviceReady.emplace_back(&service);
}

void AbstractContext::AddSlaveContext(AbstractContext& context)
{
    _slaves.emplace_back(&context);
    dispatcher->slaves.push_back(context.dispatcher);
}

void AbstractContext::RemoveSlaveContext(AbstractContext& context)
{
    RemoveFirst(_slaves, Handle(&context));
    RemoveFirst(dispatcher->slaves, context.dispatcher);
}

std::vector<Handle<AbstractContext>> AbstractContext::Slaves() const
{
    return Filter(_slaves, [](const Handle<AbstractContext>& slave) { return slave != nullptr; });
}

std::vector<Ref<AbstractService>> AbstractContext::Services() const
{
    std::vector<Ref<AbstractService>> services = _services;
    // Recursion puts each slave's own services directly before those of its slaves.
    for (const Handle<AbstractContext>& slave : Slaves()) {
        AddRange(services, slave->Services());
    }
    return services;
}

void AbstractContext::UpdateServices()
{
    for (size_t index = 0; index < _services.size(); ++index) {
        const Ref<AbstractService> service = _services[index];
        if (service->_isRunning && service->updateMode == ServiceUpdateMode::FRAME_UPDATE) {
            service->Update();
        }
    }
}

void AbstractContext::RunReadyServices()
{
    // Swapping the list out first means that a service queued from a ModelsReady waits for the
    // next frame.
    for (const Handle<AbstractService>& ready : std::exchange(_serviceReady, {})) {
        if (const Ref<AbstractService> service = ready.Lock()) {
            service->_isRunning = true;
            service->ModelsReady();
        }
    }
}

void AbstractContext::UpdateTimers(float deltaTime)
{
    // A timer that destroys the context empties this list, and the fresh size check then ends the
    // loop.
    for (size_t index = 0; index < _timers.size(); ++index) {
        if (Timer* timer = _timers[index].Get()) {
            timer->Update(deltaTime);
        }
    }
    // Joining after the loop spares a new timer the delta of a frame in which it was only just
    // added.
    AddRange(_timers, std::exchange(_addTimers, {}));
    std::erase_if(_timers, [](const Handle<Timer>& timer) { return !timer; });
}

} // namespace Tessel
