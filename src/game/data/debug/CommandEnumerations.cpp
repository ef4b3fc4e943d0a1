/*
 * Looks up an enumeration by its full name and returns the names of its values. A new enumeration
 * needs its own branch in ValueNames.
 */
#include "game/data/debug/CommandEnumerations.h"

#include "base/types/Enum.h"
#include "game/data/stats/StatType.h"
#include "game/data/stats/StatusKind.h"

namespace Halberd::CommandEnumerations {

namespace {

template <NamedEnum E>
std::vector<std::string> NamesOf()
{
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) {
        // The order of EnumValues is kept, since a picked value is later known only by its
        // position.
        names.push_back(EnumName(value));
    }
    return names;
}

} // namespace

std::optional<std::vector<std::string>> ValueNames(std::string_view fullName)
{
    if (fullName == "Vantor.Data.Soldiers.StatusKind") {
        return NamesOf<StatusKind>();
    }
    if (fullName == "Vantor.Data.Soldiers.StatType") {
        return NamesOf<StatType>();
    }
    return std::nullopt;
}

} // namespace Halberd::CommandEnumerations
