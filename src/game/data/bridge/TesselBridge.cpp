/*
 * Reaches the current Tessel context on behalf of code outside it, and logs a warning naming the
 * caller when there is none. The context is looked up on each call and not kept here.
 */
#include "game/data/bridge/TesselBridge.h"

#include "engine/logging/LiveLogger.h"
#include "framework/tessel/AbstractContext.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

std::string NameOf(const Object* accessor)
{
    return accessor ? accessor->TypeName() : std::string();
}

} // namespace

void WarnIfNoTesselContext(std::string_view modelName, const Object* accessor)
{
    // A context that exists but lacks the model gives no warning.
    if (!Tessel::AbstractContextAccessor::Context()) {
        LiveLogger::LogWarning(
            fmt::format("No GameContext available while trying to get {0} model in {1}.", modelName, NameOf(accessor)));
    }
}

void DispatchTessel(const Object* accessor, Ref<Tessel::TesselEvent> event)
{
    if (const Handle<Tessel::AbstractContext> context = Tessel::AbstractContextAccessor::Context()) {
        // The event is moved away here, so the return must keep control from the warning below,
        // which still reads it.
        context->dispatcher->Dispatch(std::move(event));
        return;
    }
    LiveLogger::LogWarning(fmt::format("No GameContext available while trying to dispatch tessel event {0} in {1}.",
                                       event->GetType().QualifiedName(), NameOf(accessor)));
}

} // namespace Halberd
