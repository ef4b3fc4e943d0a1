#pragma once

#include "content-tool/source/YamlNode.h"

#include <deque>

namespace ContentTool {

struct Sheet;

/// Sheets and columns whose name begins with an underscore only help to fill others, and are not written.
inline bool IsHelperName(std::string_view name)
{
    return name.starts_with('_');
}

/// One row of a sheet. Its cells remember where they were written.
struct SheetRow
{
    /// Null if the row has no such column. An empty cell is a null node.
    const YamlNode* Find(std::string_view column) const { return cells.Find(column); }
    bool IsEmpty(std::string_view column) const;
    void Set(std::string column, YamlNode cell);

    /// The name that the row defines, or else one made of its parent's name and its number.
    std::string Name() const;

    const Sheet* sheet = nullptr;

    /// The row of another sheet for which this one was made.
    const SheetRow* parent = nullptr;

    /// Counted from one, among the rows of its parent.
    int number = 1;
    YamlNode cells;
};

/// One sheet of a table source: how it is written, and the rows that come of that. See docs/tables.md.
struct Sheet
{
    enum class State
    {
        WRITTEN,
        EXPANDING,
        EXPANDED
    };

    const std::string& Name() const { return source.key; }

    /// The column that names the rows, with their group as its value. Null if the sheet defines nothing.
    const YamlNode* Definition() const;

    /// The groups whose names a column holds; none for a plain column. "Soldier_1_2" is a column "Soldier".
    std::vector<std::string> GroupsOf(std::string_view column) const;

    /// The resource path of its file: "JSON/Data/Item_Info".
    std::string file;
    YamlNode source;
    State state = State::WRITTEN;
    std::deque<SheetRow> rows;
};

} // namespace ContentTool
