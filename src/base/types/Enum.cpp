/*
 * Splits an enumeration's listed names, pairs them with its values and searches the pairs in
 * listed order, in either direction. The entries view the text passed in, which must outlive the
 * table. Where several names share a value, FindName gives the first.
 */
#include "base/types/Enum.h"

#include "base/Error.h"

#include <algorithm>
#include <fmt/format.h>

namespace Base {
namespace {

// Changes only A to Z, whatever the locale, so other bytes must match exactly.
char ToAsciiLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool IsSameName(std::string_view first, std::string_view second, LetterCase letterCase)
{
    if (letterCase == LetterCase::MATCH) {
        return first == second;
    }
    return std::ranges::equal(first, second, {}, ToAsciiLower, ToAsciiLower);
}

} // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<Value> values)
    : _typeName(typeName)
{
    size_t end = 0;
    for (const Value& value : values) {
        // Names and values advance in step. In "CAMPAIGN, EVENT" the first name runs from 0 to 8
        // and the second starts at 10; no separator follows it, so end is npos and substr takes
        // the rest.
        const size_t start = names.find_first_not_of(", ", end);
        end = names.find_first_of(", ", start);
        _entries.push_back({names.substr(start, end - start), value.number});
    }
}

std::string_view EnumTable::FindName(int64_t value) const
{
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry != _entries.end() ? entry->name : std::string_view();
}

std::optional<int64_t> EnumTable::FindValue(std::string_view name, LetterCase letterCase) const
{
    for (const Entry& entry : _entries) {
        if (IsSameName(entry.name, name, letterCase)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::string EnumTable::ToText(int64_t value) const
{
    const std::string_view name = FindName(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

int64_t EnumTable::Parse(std::string_view name, LetterCase letterCase) const
{
    if (const std::optional<int64_t> value = FindValue(name, letterCase)) {
        return *value;
    }
    // Gathered only once the lookup has failed, for a message such as "'X' is not a GameMode
    // (CAMPAIGN, EVENT)".
    std::vector<std::string_view> names;
    for (const Entry& entry : _entries) {
        names.push_back(entry.name);
    }
    throw FormatError(fmt::format("'{}' is not a {} ({})", name, _typeName, fmt::join(names, ", ")));
}

} // namespace Base
