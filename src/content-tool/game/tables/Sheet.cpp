/*
 * Answers what a sheet's rows are called and which groups a column's names belong to, from the
 * "defines", "refers" and "rows" of its source.
 */
#include "content-tool/game/tables/Sheet.h"

#include "base/text/Strings.h"

#include <fmt/format.h>

namespace ContentTool {

bool SheetRow::IsEmpty(std::string_view column) const
{
    const YamlNode* cell = Find(column);
    return !cell || cell->IsNull();
}

void SheetRow::Set(std::string column, YamlNode cell)
{
    // The key is set first because the search uses it. An existing cell is replaced in its place,
    // so the order of columns stays.
    cell.key = std::move(column);
    if (YamlNode* old = cells.Find(cell.key)) {
        *old = std::move(cell);
    } else {
        cells.children.push_back(std::move(cell));
    }
}

std::string SheetRow::Name() const
{
    if (const YamlNode* definition = sheet->Definition()) {
        return cells.At(definition->key).Text();
    }
    if (!parent) {
        return std::to_string(number);
    }
    // With "rows", a parent "Rifle" can have several children, so the second is "Rifle_2". Without
    // it there is one row per parent, which can share the name.
    return sheet->source.Find("rows") ? fmt::format("{}_{}", parent->Name(), number) : parent->Name();
}

const YamlNode* Sheet::Definition() const
{
    const std::vector<YamlNode>& definitions = source.MembersOf("defines");
    if (definitions.size() > 1) {
        definitions.back().Fail("A sheet names its rows by one column");
    }
    return definitions.empty() ? nullptr : &definitions.front();
}

std::vector<std::string> Sheet::GroupsOf(std::string_view column) const
{
    // The defining column comes first: its names belong to the group it defines, whatever "refers"
    // says.
    if (const YamlNode* definition = Definition(); definition && definition->key == column) {
        return {definition->Text()};
    }
    for (const YamlNode& reference : source.MembersOf("refers")) {
        if (reference.key == column || reference.key == Strings::TrimEnd(column, "_0123456789")) {
            return Strings::Split(reference.Text(), " or ");
        }
    }
    return {};
}

} // namespace ContentTool
