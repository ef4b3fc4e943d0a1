/*
 * Ties a context to the component's callbacks: creation sets it up and starts it in one go, late
 * updates drive it, and destruction tears it down.
 */
#include "framework/tessel/AbstractContextProxy.h"

#include "engine/loop/Time.h"

namespace Tessel {

void AbstractContextProxy::OnCreate()
{
    const Ref<AbstractContext> context = CreateContext();
    // Stored before Setup, so the proxy already holds the context while its hooks run.
    _abstractContext = context;
    context->Setup();
    context->ContextInitializationComplete();
}

void AbstractContextProxy::OnLateUpdate()
{
    _abstractContext->LateFrame(static_cast<float>(Time::RealTime()));
}

void AbstractContextProxy::OnFocusChanged(bool focusStatus)
{
    // Services returns a separate list of references, so a hook may change the context's own list
    // without disturbing this loop.
    for (const Ref<AbstractService>& service : _abstractContext->Services()) {
        if (focusStatus) {
            service->Resume();
        } else {
            service->Pause();
        }
    }
}

void AbstractContextProxy::OnDestroy()
{
    std::exchange(_abstractContext, nullptr)->Destroy();
}

void AbstractContextProxy::OnQuit()
{
    _abstractContext->Quit();
}

} // namespace Tessel
