/*
 * Turns an enumeration's description into a table from each entry's name to its 32-bit id.
 */
#include "game/helpers/ids/FixedIds.h"

namespace Halberd::FixedIds {

Table ByName(const EnumTable& ids)
{
    Table table;
    for (const EnumTable::Entry& entry : ids.Entries()) {
        table.Add(std::string(entry.name), static_cast<std::uint32_t>(entry.value));
    }
    return table;
}

} // namespace Halberd::FixedIds
