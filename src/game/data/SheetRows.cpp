/*
 * Walks the rows in file order under two nested error scopes, the sheet's name outside and the
 * row's index inside.
 */
#include "game/data/SheetRows.h"

#include "base/types/JsonReader.h"

namespace Halberd {

void ForEachRow(const Json& file, std::string_view sheet, FunctionRef<void(const Json&)> read)
{
    JsonPathError::Within(sheet, [&] {
        const Json::Array& rows = file.At(sheet).AsArray();
        for (size_t index = 0; index < rows.size(); ++index) {
            JsonPathError::Within(index, [&] { read(rows[index]); });
        }
    });
}

} // namespace Halberd
