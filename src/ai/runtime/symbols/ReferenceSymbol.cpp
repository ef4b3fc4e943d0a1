/*
 * Loads the balancing rows of a JSON text asset into Provider<ReferenceSymbol>, keyed by function
 * id. Parse empties the registry and hands the rows of the listed tables to RegisterRow, which has
 * ReadRow build a symbol and then stores it. Rows are handled one by one, so a column that does
 * not convert costs only its own row.
 */
#include "ai/runtime/symbols/ReferenceSymbol.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "base/containers/Lists.h"
#include "base/json/JsonConversions.h"
#include "base/json/JsonView.h"
#include "base/log/Console.h"

#include <array>
#include <fmt/format.h>

namespace Quillon {

namespace {

constexpr std::string_view FUNCTION_ID = "FunctionId";
constexpr std::string_view BT_PATH = "BT_Path";
constexpr std::array<std::string_view, 2> SERIALIZED_NAMES = {"Soldier_Balancing", "Team_Bonus_Balancing"};
// Columns that are not balancing values. A column outside this list must convert to float or its
// row is dropped, so a new text column in the table has to be added here.
constexpr std::array<std::string_view, 7> COLUMN_BLACKLIST = {
    FUNCTION_ID, BT_PATH, "Soldier_Key", "Soldier_Key_CRC", "FunctionId_CRC", "Team_Bonus_Id", "Team_Bonus_Id_CRC"};

/// Empty, after an error in the log, for a row that cannot be read.
Ref<ReferenceSymbol> ReadRow(const Json& row)
{
    const auto symbol = New<ReferenceSymbol>();
    std::string column;
    try {
        symbol->btPath = ConvertTo<std::string>(row.At(BT_PATH));
        symbol->functionId = ConvertTo<std::string>(row.At(FUNCTION_ID));
        for (const auto& [key, value] : row.AsObject()) {
            if (!Contains(COLUMN_BLACKLIST, key)) {
                // Noted before the conversion, so that the handler below can name the column that
                // failed. It is still empty when the path or the function id was at fault.
                column = key;
                symbol->references.push_back({key, ConvertTo<float>(value)});
            }
        }
        return symbol;
    } catch (const Error& error) {
        const Json* value = row.Find(column);
        const std::string text = !value ? "" : value->IsText() ? value->AsText() : value->ToText();
        Console::Error(fmt::format("ReferenceSymbolParser parser has failed\nField {} \"{}\" cannot be parse as float\n"
                                   "Reference : {}\nWith exception : {}\nWith stackTrace : {}",
                                   column, text, symbol->ToString(), error.what(), Console::Describe(error)));
        return nullptr;
    }
}

void RegisterRow(const Json& row)
{
    // A row without a path column is passed over with no log entry.
    const Ref<ReferenceSymbol> symbol = row.Contains(BT_PATH) ? ReadRow(row) : nullptr;
    if (!symbol) {
        return;
    }
    auto& registry = Provider<ReferenceSymbol>::Instance();
    // The first row with an id wins, also across tables, because the registry is cleared only once
    // per Parse. The order of SERIALIZED_NAMES therefore matters.
    if (registry.Contains(symbol->functionId)) {
        Console::Warning(fmt::format("ReferenceSymbol {} is already register.", symbol->functionId));
        return;
    }
    registry.Register(symbol->functionId, symbol);
}

} // namespace

Ref<ReferenceSymbol> ReferenceSymbol::Clone() const
{
    auto clone = New<ReferenceSymbol>(*this);
    // The list of references was copied by value, so changing the clone leaves the registered row
    // as it was.
    clone->currentReferenceName.clear();
    return clone;
}

std::string ReferenceSymbol::ToString() const
{
    std::vector<std::string> pairs;
    for (const Reference& reference : references) {
        pairs.push_back(fmt::format("(Ref Key : {}. Ref Value : {})", reference.name, reference.value));
    }
    return fmt::format("ReferenceSymbol. FunctionId {}. BTPath {}. References [{}].", functionId, btPath,
                       fmt::join(pairs, ","));
}

void ReferenceSymbolParser::Parse()
{
    const JSON table =
        JSON::CreateFromText(AssetsHelper::LoadTextAsset(REFERENCE_SYMBOL_JSONPATH, ".json").value_or(""));
    // Cleared only after the text was read, so an exception from reading it leaves the old entries
    // in place.
    Provider<ReferenceSymbol>::Instance().Clear();
    for (const std::string_view name : SERIALIZED_NAMES) {
        if (const Json* rows = table.Value().Find(name)) {
            std::ranges::for_each(rows->AsArray(), RegisterRow);
        }
    }
}

} // namespace Quillon
