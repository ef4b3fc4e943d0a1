#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/trees/TreePiece.h"

namespace Halberd {

/// The agents of a parameter that holds an agent set, in the set's order, or else the one agent that it holds. An
/// agent that is gone, or a missing set, fails the piece and gives no agent.
Quillon::AgentList AgentsParameter(Quillon::TreePiece& piece, int index);

/// As AgentsParameter, without the members of the set that have lost their body.
Quillon::AgentList AgentsWithBodyParameter(Quillon::TreePiece& piece, int index);

/// True when the parameter holds an agent set or an agent.
bool HoldsAgents(Quillon::TreePiece& piece, int index);

/// The value of an enumeration symbol. A parameter without one fails the piece and gives the enumeration's first value.
template <class E>
E EnumParameter(Quillon::TreePiece& piece, int index)
{
    const Ref<Quillon::AbstractEnumSymbol> symbol = piece.Parameter<Quillon::AbstractEnumSymbol>(index);
    if (!symbol) {
        piece.Fail();
        return E();
    }
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(symbol->currentIndexEnum));
}

/// Writes a new set over those agents to the output, when the output holds a set already.
void WriteSetOutput(Quillon::TreePiece& piece, int index, Quillon::AgentList agents);

} // namespace Halberd
