#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/trees/TreePiece.h"

namespace Halberd {

/// The agents of a parameter that holds an agent set, in the set's order, or else the one agent that it holds. An
/// agent that is gone, or a missing set, fails the piece and gives no agent.
Quillon::AgentList AgentsParameter(Quillon::TreePiece& piece, int index);

/// True when the parameter holds an agent set or an agent.
bool HoldsAgents(Quillon::TreePiece& piece, int index);

} // namespace Halberd
