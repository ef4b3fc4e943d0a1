#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IContextAccessor.h"

namespace Tessel {

enum class ServiceUpdateMode
{
    MONITORING,   ///< Never updated.
    FRAME_UPDATE, ///< Updated at every late update once it is running.
};

/// Logic that lives as long as its context: Start, then ModelsReady once the models it waits for are ready, then
/// Update at every late update, and at last Stop and Destroy.
class AbstractService : public Object, public IContextAccessor
{
    DECLARE_TYPE(AbstractService, Object);

public:
    /// True from ModelsReady on.
    bool IsRunning() const { return _isRunning; }

    void Pause() { Paused(); }
    void Resume() { Resumed(); }

    ServiceUpdateMode updateMode = ServiceUpdateMode::FRAME_UPDATE;

protected:
    /// Everything that the context binds exists by now.
    virtual void Start() {}
    virtual void ModelsReady() {}
    virtual void Update() {}
    virtual void Stop() {}
    virtual void Destroy() {}

    /// The application has lost or regained the focus.
    virtual void Paused() {}
    virtual void Resumed() {}

    /// GetModel, for use in Start, that also holds ModelsReady back until the model is ready. Throws if there is none.
    template <std::derived_from<IWaitableModel> T>
    Handle<T> WaitModel()
    {
        const Handle<T> model = GetModel<T>();
        AwaitReadiness(*model);
        return model;
    }

private:
    friend class AbstractContext;

    void Initialize();
    void AwaitReadiness(IWaitableModel& model);
    void OnModelStateChanged(ModelState state);
    void QueueIfReady();

    int _numModelInitializing = 0;
    bool _isQueued = false;
    bool _isRunning = false;
};

} // namespace Tessel
