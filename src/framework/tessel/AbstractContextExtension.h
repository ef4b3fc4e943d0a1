#pragma once

#include "framework/tessel/AbstractContext.h"

namespace Tessel {

/// Adds one feature to a context: its models, then its controllers, then its services. A bind call made outside its
/// own step is ignored.
class AbstractContextExtension : public Object
{
    DECLARE_TYPE(AbstractContextExtension, Object);

public:
    template <class T>
    void BindModel()
    {
        if (_scope == Scope::MODELS) {
            _context->BindModel<T>();
        }
    }

    template <class T>
    AbstractContextExtension& BindController(int key)
    {
        if (_scope == Scope::CONTROLLERS) {
            _context->BindController<T>(key);
        }
        return *this;
    }

    template <class T>
    void BindService()
    {
        if (_scope == Scope::SERVICES) {
            _context->BindService<T>();
        }
    }

protected:
    virtual void BindExtensionModels() {}
    virtual void BindExtensionControllers() {}
    virtual void BindExtensionServices() {}

    /// After the context's services have started.
    virtual void DispatchStartEvents(Dispatcher& dispatcher) {}

private:
    friend class AbstractContext;

    enum class Scope
    {
        NONE,
        MODELS,
        CONTROLLERS,
        SERVICES
    };

    void PlugInto(AbstractContext& context);

    Handle<AbstractContext> _context;
    Scope _scope = Scope::NONE;
};

} // namespace Tessel
