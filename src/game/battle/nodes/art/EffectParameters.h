#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/trees/TreePiece.h"
#include "game/battle/modules/FxModules.h"

#include <optional>

/// How the effect nodes read their optional parameters, and whom they stop their effects on.
namespace Halberd::EffectParameters {

/// The lifetime of the parameter, and otherwise -1: until the effect ends or is stopped.
inline float Lifetime(Quillon::TreePiece& piece, int index)
{
    return piece.HasParameter<float>(index) ? float(piece.Parameter<float>(index)) : -1.0f;
}

/// Where the effect stands, when the parameter gives a point.
inline std::optional<Vector3> Position(Quillon::TreePiece& piece, int index)
{
    return piece.HasParameter<Vector3>(index) ? std::optional<Vector3>(piece.Parameter<Vector3>(index)) : std::nullopt;
}

/// The agent that the parameter holds, or the members of its set, as they are now. Nothing for a parameter that holds
/// neither, or an empty one.
inline Quillon::AgentList HeldAgents(Quillon::TreePiece& piece, int index)
{
    if (piece.HasParameter<Quillon::Agent>(index)) {
        const Ref<Quillon::Agent> agent = piece.Parameter<Quillon::Agent>(index);
        return agent ? Quillon::AgentList{agent} : Quillon::AgentList();
    }
    if (piece.HasParameter<Quillon::AgentSet>(index)) {
        const Ref<Quillon::AgentSet> set = piece.Parameter<Quillon::AgentSet>(index);
        return set ? set->Agents() : Quillon::AgentList();
    }
    return {};
}

/// Stops the path on each soldier that the parameter names now, while both it and the running agent have their body.
template <class FxModule>
void StopOnHeldAgents(Quillon::TreePiece& piece, int index, const std::string& path)
{
    const Quillon::Agent* runner = piece.FindCurrentAgent();
    if (!runner || !runner->HasBody()) {
        return;
    }
    for (const Ref<Quillon::Agent>& target : HeldAgents(piece, index)) {
        const Ref<FxModule> fx = target->HasBody() ? target->GetModule<FxModule>() : nullptr;
        if (fx) {
            fx->StopInGameFxBehaviour(path);
        }
    }
}

/// Stops what the running agent's own ability effects play under that path or type, while it has its body.
template <class PathOrType>
void StopOnRunner(Quillon::TreePiece& piece, const PathOrType& pathOrType)
{
    const Quillon::Agent* runner = piece.FindCurrentAgent();
    const Ref<AbilityFxModule> fx = runner && runner->HasBody() ? runner->GetModule<AbilityFxModule>() : nullptr;
    if (fx) {
        fx->StopInGameFxBehaviour(pathOrType);
    }
}

} // namespace Halberd::EffectParameters
