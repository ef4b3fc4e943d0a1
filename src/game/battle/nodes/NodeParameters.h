#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/trees/TreePiece.h"

#include <optional>

/// How the combat nodes read the optional numbers, enumerations and whole sets of their parameters. The matched agents
/// of a set are read with AgentsParameter.
namespace Halberd::NodeParameters {

/// True when the parameter exists and holds a float or an int.
inline bool HasNumber(Quillon::TreePiece& piece, int index)
{
    return piece.HasParameter<float>(index) || piece.HasParameter<int>(index);
}

/// The value of an enumeration symbol, if the parameter exists and holds one.
template <class E>
std::optional<E> Enum(Quillon::TreePiece& piece, int index)
{
    if (!piece.HasParameter<Quillon::AbstractEnumSymbol>(index)) {
        return std::nullopt;
    }
    const Ref<Quillon::AbstractEnumSymbol> symbol = piece.Parameter<Quillon::AbstractEnumSymbol>(index);
    if (!symbol) {
        return std::nullopt;
    }
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(symbol->currentIndexEnum));
}

/// The agent that the parameter holds, or the whole list of its set, with the agents that the set's filter excludes.
/// A missing agent or set, or a parameter that holds neither, fails the piece and gives no agent.
inline Quillon::AgentList WholeListParameter(Quillon::TreePiece& piece, int index)
{
    if (piece.HasParameter<Quillon::AgentSet>(index)) {
        const Ref<Quillon::AgentSet> set = piece.Parameter<Quillon::AgentSet>(index);
        if (!set) {
            piece.Fail();
            return {};
        }
        return set->Agents();
    }
    const Ref<Quillon::Agent> agent = piece.Parameter<Quillon::Agent>(index);
    if (!agent || !agent->HasBody()) {
        piece.Fail();
        return {};
    }
    return {agent};
}

} // namespace Halberd::NodeParameters
