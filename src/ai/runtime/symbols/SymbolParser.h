#pragma once

#include "ai/runtime/symbols/Symbol.h"
#include "base/json/Json.h"

namespace Quillon {

class BehaviourDataProxy;

/// Reads the symbol lists of trees, state machines and archetypes.
namespace SymbolParser {

/// Reads an array of `{"name", "source", "type", "initValue"}`. An entry of an unknown type is skipped.
SymbolList ParseSymbols(const Json& list);

/// The "symbols" of a file or of a node, which may have none.
SymbolList ParseOwnSymbols(const Json& owner);

/// What a name that is declared nowhere stands for.
enum class UnknownName
{
    /// The running agent, as in trees.
    ME,
    /// A symbol without name or source, as in state machines.
    BLANK
};

/// Reads the parameters or outputs that `owner` may have under `key`. The list either declares symbols, or names those
/// that `dataProxy` knows.
SymbolList TryParseFromJSONSymbols(std::string_view key, const Json& owner, BehaviourDataProxy& dataProxy,
                                   UnknownName unknownName);

/// Gives the proxy the "symbols", "parameters" and "outputs" of a node's entry.
void ReadInto(BehaviourDataProxy& dataProxy, const Json& entry, UnknownName unknownName);

} // namespace SymbolParser

} // namespace Quillon
