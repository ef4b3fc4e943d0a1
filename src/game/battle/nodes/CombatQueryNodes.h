#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Agent/Get/Current Health". Parameter 0: the agent, the running agent when absent; 1: in hit points rather than as a
/// fraction of the maximum. Output 0: the health.
class GetAgentHealthActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(GetAgentHealthActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Agent/Get/Stat". Parameter 0: the stat; 1: the agent, the running agent when absent. Output 0: the current value,
/// buffs included.
class GetAgentStatActionNode final : public AbstractGenericActionNode<StatModule>
{
    DECLARE_TYPE(GetAgentStatActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

} // namespace Halberd
