/*
 * Resolves lookups afresh on each call through the handler's current context, so results can
 * change when another context takes over. Without a current context, global models can still be
 * found, but services cannot.
 */
#include "framework/tessel/AbstractContextAccessor.h"

#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/ContextHandler.h"

namespace Tessel {

Handle<AbstractContext> AbstractContextAccessor::Context()
{
    return ContextHandler::GetInstance().CurrentContext();
}

Object* AbstractContextAccessor::FindModel(ClassTest isWanted)
{
    Object* global = ContextHandler::GetInstance().models.Find(isWanted);
    const Handle<AbstractContext> context = Context();
    if (global || !context) {
        return global;
    }
    if (Object* own = context->models.Find(isWanted)) {
        return own;
    }
    // Goes one level down only, unlike FindService, whose list includes the slaves of slaves.
    for (const Handle<AbstractContext>& slave : context->Slaves()) {
        if (Object* model = slave->models.Find(isWanted)) {
            return model;
        }
    }
    return nullptr;
}

Object* AbstractContextAccessor::FindService(ClassTest isWanted)
{
    const Handle<AbstractContext> context = Context();
    return context ? FindFirstOfClass(context->Services(), isWanted) : nullptr;
}

} // namespace Tessel
