#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Quillon {
class Agent;
class Environment;
class SmartObject;
} // namespace Quillon

namespace Halberd {

/// The base of the services that watch every agent and smart object of the battle's AI world, from the moment the
/// world is registered until it is removed, and then those of the next world. It follows one world at a time: the one
/// of layer 0 when it starts, else the next one registered. Agents already in the world when it is taken are reported
/// like the ones that come later.
class AbstractEnvironmentListenerService : public VantorComplientService
{
    DECLARE_TYPE(AbstractEnvironmentListenerService, VantorComplientService);

public:
    const Handle<Quillon::Environment>& environment() const { return _environment; }

protected:
    void Start() override;
    void Destroy() override;

    virtual void OnEnvironmentAdded(int layerId);
    virtual void OnEnvironmentRemoved(int layerId);
    virtual void OnSmartObjectRemoved(Quillon::SmartObject& smartObject) = 0;
    virtual void OnSmartObjectAdded(Quillon::SmartObject& smartObject) = 0;
    virtual void BindAgents();
    virtual void OnAgentAdded(Quillon::Agent& agent) = 0;
    virtual void OnAgentRemoved(Quillon::Agent& agent) = 0;
    virtual void UnbindAgents();

private:
    void WaitForEnvironment();

    Handle<Quillon::Environment> _environment;
};

} // namespace Halberd
