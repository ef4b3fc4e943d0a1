#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/trees/TreePiece.h"
#include "game/data/symbols/EnumSymbols.h"

#include <optional>
#include <vector>

/// How the game's nodes read the parameters that many of them share.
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

/// Which agents of a set a node works on.
enum class SetAgents
{
    /// Those that the set's filter lets through, in set order.
    MATCHED,
    /// The set's whole list, also those that its filter excludes.
    WHOLE_LIST
};

/// The agent or the agents of a set that the parameter holds. A missing agent or set fails the piece, and leaves the
/// list empty; so does a parameter that holds neither.
inline std::vector<Ref<Quillon::Agent>> Targets(Quillon::TreePiece& piece, int index, SetAgents which)
{
    if (piece.HasParameter<Quillon::AgentSet>(index)) {
        const Ref<Quillon::AgentSet> set = piece.Parameter<Quillon::AgentSet>(index);
        if (!set) {
            piece.Fail();
            return {};
        }
        return which == SetAgents::MATCHED ? set->Matches() : set->Agents();
    }
    const Ref<Quillon::Agent> agent = piece.Parameter<Quillon::Agent>(index);
    if (!agent) {
        piece.Fail();
        return {};
    }
    return {agent};
}

} // namespace Halberd::NodeParameters
