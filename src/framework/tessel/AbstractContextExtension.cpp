/*
 * Opens one binding scope at a time around the matching hook.
 */
#include "framework/tessel/AbstractContextExtension.h"

namespace Tessel {

void AbstractContextExtension::PlugInto(AbstractContext& context)
{
    // Closes the scope on a throw as well, so later bind calls stay ignored.
    const ScopeExit closeScope([this] { _scope = Scope::NONE; });
    _context = &context;

    _scope = Scope::MODELS;
    BindExtensionModels();
    _scope = Scope::CONTROLLERS;
    BindExtensionControllers();
    _scope = Scope::SERVICES;
    BindExtensionServices();
}

} // namespace Tessel
