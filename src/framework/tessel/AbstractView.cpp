/*
 * Finds the dispatcher on first use and shares its ownership, so it can outlive its context.
 */
#include "framework/tessel/AbstractView.h"

#include "framework/tessel/AbstractContext.h"

namespace Tessel {

Dispatcher& AbstractView::GetDispatcher()
{
    if (!_dispatcher) {
        _dispatcher = Context()->dispatcher;
    }
    return *_dispatcher;
}

} // namespace Tessel
