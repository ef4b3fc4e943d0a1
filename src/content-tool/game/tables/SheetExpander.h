#pragma once

#include "content-tool/game/tables/Sheet.h"

namespace ContentTool {

class Workbook;

/// Makes the rows of a sheet from what its source says: "each", "where", "rows", "fill" and "numbered".
class SheetExpander
{
public:
    SheetExpander(Workbook& workbook, Sheet& sheet) : _workbook(workbook), _sheet(sheet) {}

    void Expand();

private:
    bool IsSelected(const SheetRow& parent) const;
    void AddRows(const SheetRow* parent);
    void AddWrittenRows(const YamlNode& rows, SheetRow& blank);
    void AddRow(const YamlNode& written, SheetRow& blank);
    void ReadCells(const YamlNode& written, SheetRow& row) const;
    void Spread(const YamlNode& item, const std::string& suffix, const YamlNode& columns, SheetRow& row);

    /// Fills the placeholders of a text. It is empty as a whole if one of them is.
    YamlNode Substitute(const YamlNode& pattern, const SheetRow& row);

    /// The cell at a path such as "Role_ID._gear". `pattern` is blamed if there is none.
    YamlNode Lookup(std::string_view path, const SheetRow& row, const YamlNode& pattern);

    Workbook& _workbook;
    Sheet& _sheet;
};

} // namespace ContentTool
