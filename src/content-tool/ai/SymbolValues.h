#pragma once

#include "ai/runtime/symbols/Symbol.h"
#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/source/YamlNode.h"

namespace ContentTool {

using Quillon::SymbolSource;
using Quillon::SymbolType;

/// The type of a symbol and its initial value, as AI files hold them.
struct SymbolValue
{
    SymbolType type = SymbolType::UNDEFINED;
    Json initValue;

    /// Reads `3`, `3.0`, `true`, `"text"`, `[1, 0, 2]`, `StatusKind.STUN` or `{curve: ...}`. None for any other bare
    /// word, which the caller may know.
    static std::optional<SymbolValue> Read(const YamlNode& node, const AiCatalogue& catalogue);

    /// The type of that name, be it `float` or `StatusKind`, with an empty value.
    static std::optional<SymbolValue> OfType(std::string_view typeName, const AiCatalogue& catalogue);

    /// The entry of a symbol list.
    Json ToSymbol(std::string_view name, SymbolSource source) const;
};

} // namespace ContentTool
