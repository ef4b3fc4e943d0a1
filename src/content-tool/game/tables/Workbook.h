#pragma once

#include "content-tool/game/tables/Sheet.h"

#include <map>

namespace ContentTool {

class TextCatalogue;

constexpr const char* TABLES_SUFFIX = ".tables.yaml";

/// The sheets of all table sources, which name each other's rows. A sheet is expanded when it is first needed.
class Workbook
{
public:
    /// What a name in a cell stands for.
    struct Target
    {
        /// Differs from the cell if that holds an alias.
        std::string name;
        uint32_t id = 0;

        /// Null for a fixed id of a group that no sheet defines.
        const SheetRow* row = nullptr;
    };

    /// Add every source before asking for anything.
    void AddSource(const std::string& file, const YamlNode& document);

    /// The JSON of each file by its resource path, with the ids and the keys of the texts filled in. The texts
    /// themselves go to the catalogue.
    OrderedMap<std::string, Json> Compile(TextCatalogue& texts);

    /// The rows of the sheet that the node names.
    const std::deque<SheetRow>& RowsOf(const YamlNode& sheetName);

    /// Where the cell of `column` in row `row` of a compiled sheet was written, or the row itself where it has no such
    /// cell. Null when no sheet of that name has such a row.
    const SourceLocation* FindWritten(std::string_view sheet, size_t row, std::string_view column);

    /// Fails if none of the groups has the cell's name.
    Target Resolve(const YamlNode& cell, const std::vector<std::string>& groups);

private:
    using Group = OrderedMap<std::string, Target>;

    const std::deque<SheetRow>& Expand(Sheet& sheet);
    const Group& GroupNamed(const std::string& name);
    Json CompileRow(const SheetRow& row, TextCatalogue& texts);

    std::vector<std::string> _files;
    std::deque<Sheet> _sheets;
    std::map<std::string, Group> _groupsByName;
};

} // namespace ContentTool
