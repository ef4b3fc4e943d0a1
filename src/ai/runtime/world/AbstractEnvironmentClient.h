#pragma once

#include "engine/scene/Component.h"

namespace Quillon {

class Environment;

/// The base of the components that hand something to the world of their scene layer, which may come after them.
class AbstractEnvironmentClient : public Component
{
    DECLARE_TYPE(AbstractEnvironmentClient, Component);

protected:
    /// Has OnEnvironmentFound called once: at once if the world exists, and otherwise when it is added.
    void FindEnvironment();
    virtual void OnEnvironmentFound(Environment& environment) = 0;

    const Handle<Environment>& GetEnvironment() const { return _environment; }

private:
    void OnEnvironmentAdded(int layerId) { FindEnvironment(); }

    Handle<Environment> _environment;
};

} // namespace Quillon
