/*
 * Fills the placeholders of a description with numbers from its owner's rows.
 * GetBalancingDescription takes the argument names one by one, GetReplacement splits each into a
 * row number and a column, and the two helpers above it turn the column into text. Numbers stay in
 * plain form until the last step, because a percent conversion has to parse the text again before
 * ToCultureNumber formats it.
 */
#include "game/data/abilities/BalancingConfig.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

std::string GetColumnText(const BalancingConfig& row, std::string_view column)
{
    if (column == "Value") {
        return Numbers::ToText(row.value);
    }
    if (column == "Duration") {
        return Numbers::ToText(row.duration);
    }
    if (column == "AoE_value_1") {
        return std::to_string(row.aoE_value_1);
    }
    if (column == "AoE_value_2") {
        return std::to_string(row.aoE_value_2);
    }
    return {};
}

/// `column` may end in a conversion, as "Value_percent" does.
std::string GetArgumentValue(const BalancingConfig& row, std::string_view column)
{
    const size_t split = column.rfind('_');
    // "AoE_value_1" has underscores of its own: cut at the last one, it would become "AoE_value",
    // a column that GetColumnText answers with empty text.
    if (split == std::string_view::npos || Strings::Contains(column, "AoE_value")) {
        return GetColumnText(row, column);
    }

    const std::string text = GetColumnText(row, column.substr(0, split));
    const std::optional<float> number = Numbers::TryParse<float>(text);
    return number && column.substr(split + 1) == "percent" ? Numbers::ToText(*number * 100) : text;
}

std::string GetReplacement(const std::string& argument, const std::vector<BalancingConfig>& rows)
{
    const size_t split = argument.find('_');
    if (split == std::string::npos) {
        LiveLogger::LogError("Cannot parse balancing index due to 0 _ in value " + argument);
        return argument;
    }

    const std::string indexText = argument.substr(0, split);
    const std::optional<int> index = Numbers::TryParse<int>(indexText);
    if (!index) {
        LiveLogger::LogError(fmt::format("Cannot parse balancing index {} of value {}", indexText, argument));
        return argument;
    }
    // Placeholders count rows from 1 and the list from 0, so "2_Value" reads place 1.
    if (!HasIndex(rows, *index - 1)) {
        return argument;
    }
    return StringFormatHelper::ToCultureNumber(GetArgumentValue(At(rows, *index - 1), argument.substr(split + 1)));
}

} // namespace

std::string GetBalancingDescription(uint32_t id, std::string_view description, const BalancingTable& table)
{
    std::string filled(description);
    if (const std::vector<BalancingConfig>* rows = table.Find(id)) {
        // The names come from the original text, so a number already filled in is not searched for
        // further placeholders.
        for (const std::string& argument : LocalizationHelper::FindArgumentNames(description)) {
            filled = Strings::Replace(filled, "{:" + argument + "}", GetReplacement(argument, *rows));
        }
    }
    return filled;
}

} // namespace Halberd
