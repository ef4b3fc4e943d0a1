#pragma once

#include "framework/commands/Command.h"
#include "framework/game/Service.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// A soldier dies: the extra lives that it gave its team go with it.
struct RemoveAgentExtraLivesCommand : Command
{
    Handle<Quillon::Agent> agent;
};

/// Takes from the battle the extra lives that a dying soldier granted to its team mates.
class SoldierDeathService final : public Service
{
    DECLARE_TYPE(SoldierDeathService, Service);

public:
    SoldierDeathService();

private:
    void RemoveAgentExtraLives(const RemoveAgentExtraLivesCommand& command);
};

} // namespace Halberd
