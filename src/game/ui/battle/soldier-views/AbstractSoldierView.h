#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class SoldierConfig;

/// The base of every widget that shows one soldier of a battle. Whoever makes the widget hands it the soldier's agent
/// and configuration; the soldier canvases give the agent first, the order bar the configuration first.
class AbstractSoldierView : public VantorComplientView
{
    DECLARE_TYPE(AbstractSoldierView, VantorComplientView);

public:
    /// Binds the widget to the agent's modules.
    virtual void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) = 0;
    virtual void SetSoldier(Ref<SoldierConfig> config);

protected:
    void OnCustomDestroy() override;

    Handle<Quillon::Environment> _environment;
    Handle<Quillon::Agent> _agent;
    Ref<SoldierConfig> _soldierConfig;
};

} // namespace Halberd
