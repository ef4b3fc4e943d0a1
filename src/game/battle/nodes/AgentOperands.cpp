/*
 * Lets a node take one agent or a whole set in the same parameter, as a plain list either way, and
 * writes sets back to outputs. The body filter works on the list that AgentsParameter gives, so a
 * failure there reaches the caller as an empty list.
 */
#include "game/battle/nodes/AgentOperands.h"

#include "ai/nodes/trees/TreeOperands.h"

namespace Halberd {

Quillon::AgentList AgentsParameter(Quillon::TreePiece& piece, int index)
{
    if (piece.HasParameter<Quillon::AgentSet>(index)) {
        const Ref<Quillon::AgentSet> set = Quillon::SetParameter(piece, index);
        return set ? set->Matches() : Quillon::AgentList();
    }
    const Ref<Quillon::Agent> agent = Quillon::SceneParameter<Quillon::Agent>(piece, index);
    // A piece that had already failed before this call gives an empty list too, even for a valid
    // agent.
    return piece.HasFailed() ? Quillon::AgentList() : Quillon::AgentList{agent};
}

Quillon::AgentList AgentsWithBodyParameter(Quillon::TreePiece& piece, int index)
{
    Quillon::AgentList agents;
    for (const Ref<Quillon::Agent>& agent : AgentsParameter(piece, index)) {
        if (agent && agent->HasBody()) {
            agents.push_back(agent);
        }
    }
    return agents;
}

bool HoldsAgents(Quillon::TreePiece& piece, int index)
{
    return piece.HasParameter<Quillon::AgentSet>(index) || piece.HasParameter<Quillon::Agent>(index);
}

void WriteSetOutput(Quillon::TreePiece& piece, int index, Quillon::AgentList agents)
{
    if (piece.OutputExist(index) && piece.HasData<Quillon::AgentSet>(piece.GetOutputSymbol(index))) {
        piece.SetOutput<Quillon::AgentSet>(index, New<Quillon::AgentSet>(std::move(agents)));
    }
}

} // namespace Halberd
