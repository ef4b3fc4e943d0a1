/*
 * Keeps the one current context and hangs each later one below it as a slave. It holds contexts by
 * handle, so their lifetime is decided elsewhere.
 */
#include "framework/tessel/ContextHandler.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "framework/tessel/AbstractContext.h"

namespace Tessel {

ContextHandler& ContextHandler::GetInstance()
{
    return Global<ContextHandler>();
}

void ContextHandler::RegisterNewContext(AbstractContext& context)
{
    AddUnique(_contexts, Handle(&context));
}

void ContextHandler::ActivateContext(AbstractContext& context)
{
    if (_currentContext) {
        _currentContext->AddSlaveContext(context);
    } else {
        _currentContext = &context;
    }
}

void ContextHandler::RemoveContext(AbstractContext& context)
{
    RemoveFirst(_contexts, Handle(&context));
    if (_currentContext == &context) {
        // Slaves leaves out dead handles, so the front one is a live context. With none left there
        // is no current context, and the next one activated takes the place.
        const std::vector<Handle<AbstractContext>> slaves = context.Slaves();
        _currentContext = slaves.empty() ? nullptr : slaves.front();
    } else if (_currentContext) {
        // Also takes the slave's dispatcher out of the current one, which ends the forwarding of
        // events to it.
        _currentContext->RemoveSlaveContext(context);
    }
}

} // namespace Tessel
