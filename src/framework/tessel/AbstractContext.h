#pragma once

#include "framework/tessel/AbstractController.h"
#include "framework/tessel/AbstractService.h"
#include "framework/tessel/Dispatcher.h"
#include "framework/tessel/ModelCollection.h"

namespace Tessel {

class AbstractContextExtension;
class Timer;

/// Owns a set of models, services and controllers, and drives them and the timers. The first context becomes the
/// current one; those created while it lives become its slaves. An AbstractContextProxy in a scene creates it.
class AbstractContext : public Object
{
    DECLARE_TYPE(AbstractContext, Object);

public:
    AbstractContext();

    /// Binds everything, and joins the current context or becomes it.
    void Setup();

    /// Starts the services, then sends the start events.
    void ContextInitializationComplete();

    /// `now` is the real time since the application started, in seconds.
    void LateFrame(float now);
    void Destroy();

    /// At the application's quit, before any destruction.
    void Quit();

    void PlugExtension(Ref<AbstractContextExtension> extension);

    template <class T>
    void BindModel()
    {
        models.AddModel<T>();
    }

    template <class T>
    void BindService()
    {
        _services.push_back(New<T>());
    }

    template <class T>
    AbstractContext& BindController(int key)
    {
        dispatcher->BindController(key, New<T>());
        return *this;
    }

    /// The timer joins at the end of the next late update, once. The context does not keep it alive.
    void AddTimer(Timer& timer);

    /// The service gets its ModelsReady at the next late update.
    void QueueReadyService(AbstractService& service);

    void AddSlaveContext(AbstractContext& context);
    void RemoveSlaveContext(AbstractContext& context);
    std::vector<Handle<AbstractContext>> Slaves() const;

    /// The context's own services, followed by those of its slaves at any depth.
    std::vector<Ref<AbstractService>> Services() const;

    /// Counts the contexts of this run from 0.
    const int id;
    const Ref<Dispatcher> dispatcher = New<Dispatcher>();
    ModelCollection models;

protected:
    virtual void Awaked() {}

    /// Plugs the extensions and binds the context's own models, services and controllers.
    virtual void Bind() {}

    /// After the context has become current or a slave.
    virtual void BindServices() {}

    /// After every service has started, and before the extensions' start events.
    virtual void DispatchStartEvents() {}
    virtual void DispatchDestroyEvents() {}

private:
    void UpdateServices();
    void RunReadyServices();
    void UpdateTimers(float deltaTime);

    std::vector<Ref<AbstractService>> _services;
    std::vector<Handle<AbstractService>> _serviceReady;
    std::vector<Ref<AbstractContextExtension>> _extensions;
    std::vector<Handle<AbstractContext>> _slaves;
    std::vector<Handle<Timer>> _timers;
    std::vector<Handle<Timer>> _addTimers;
    float _lastFrameTime = 0;
};

} // namespace Tessel
