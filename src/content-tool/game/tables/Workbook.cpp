/*
 * Turns the sheets of the table sources into JSON, in which a cell that refers to another row
 * holds that row's name and id. Sources are gathered first; compiling then walks the sheets in the
 * order they were added, and a lookup expands further sheets when it needs them. The state of a
 * sheet keeps it from being expanded twice and catches one that needs itself. Groups of names are
 * built on first use and kept, so a source added later would not show up in them. Texts go to the
 * catalogue, and their keys into the JSON.
 */
#include "content-tool/game/tables/Workbook.h"

#include "base/containers/Lists.h"
#include "base/text/Crc32.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "content-tool/game/tables/SheetExpander.h"
#include "content-tool/game/texts/TextCatalogue.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/helpers/id-table/FixedIdTable.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

using namespace Halberd;

// The id is the fixed one listed under "group.name", or else the CRC-32 of the name alone.
// Renaming a row without a fixed id therefore changes its id.
Workbook::Target Define(const SheetRow& row, std::string_view group)
{
    const std::string name = row.Name();
    return {name, FixedIds::All().GetOr(fmt::format("{}.{}", group, name), Crc32::Compute(name)), &row};
}

// A name or alias stands for one row in its group, even across sheets, so an alias equal to its
// own row's name fails too. The row of an earlier target can be read here because only targets
// made from sheet rows come this way.
void AddName(const YamlNode& name, const Workbook::Target& target, OrderedMap<std::string, Workbook::Target>& group)
{
    if (!group.TryAdd(name.Text(), target)) {
        const SourceLocation& first = group.At(name.Text()).row->cells.location;
        target.row->cells.Fail(fmt::format("'{}' is already defined at {}:{}", name.Text(), first.file, first.line));
    }
}

OrderedMap<std::string, Workbook::Target> FixedGroup(const std::string& name)
{
    OrderedMap<std::string, Workbook::Target> group;
    for (const auto& [fullName, id] : FixedIds::All()) {
        // The dot belongs to the prefix, so that the group "Item" takes "Item.Sword" as "Sword"
        // but leaves "ItemSet.Sword" alone.
        if (fullName.starts_with(name + '.')) {
            const std::string member = fullName.substr(name.size() + 1);
            group.Add(member, {member, id});
        }
    }
    return group;
}

/// The texts of "JSON/Data/Item_Info" go to "Item/Info", where the game has such a file.
std::string TextFileOf(const Sheet& sheet)
{
    // For a path without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path
    // is the file name.
    const std::string fileName = sheet.file.substr(sheet.file.rfind('/') + 1);
    for (const char* textFile : LocalizationFiles::BundledPaths) {
        if (Strings::Replace(textFile, "/", "_") == fileName) {
            return textFile;
        }
    }
    return TextCatalogue::DEFAULT_FILE;
}

/// The key of the text in "Name" goes to "loc_name", and that of the one in the helper column "_Name" to "Name".
void ExtractText(const SheetRow& row, const std::string& column, Json& json, TextCatalogue& texts)
{
    const std::string plainColumn = Strings::TrimStart(column, "_");
    // The row "Sword" of a sheet "Item" gets the key "ITEM_NAME_SWORD" for its column "Name", and
    // the same key for "_Name".
    const std::string key = Unicode::ToUpper(fmt::format("{}_{}_{}", row.sheet->Name(), plainColumn, row.Name()));
    const YamlNode& text = row.cells.At(column);
    texts.Add(key, text, TextFileOf(*row.sheet));
    if (IsHelperName(column)) {
        json.Set(plainColumn, key);
    } else {
        json.Set(column, (text.IsMap() ? text.At("en") : text).Text());
        json.Set("loc_" + Unicode::ToLower(column), key);
    }
}

} // namespace

void Workbook::AddSource(const std::string& file, const YamlNode& document)
{
    _files.push_back(file);
    for (const YamlNode& source : document.Members()) {
        if (source.IsMap()) {
            source.AllowOnly(
                {"defines", "alias", "refers", "texts", "each", "where", "columns", "rows", "fill", "numbered"});
        }
        // Names are unique across all files, since other sheets are looked up by name alone.
        if (FindFirst(_sheets, [&](const Sheet& other) { return other.Name() == source.key; })) {
            source.Fail(fmt::format("There is another sheet {}", source.key));
        }
        _sheets.push_back({.file = file, .source = source});
    }
}

OrderedMap<std::string, Json> Workbook::Compile(TextCatalogue& texts)
{
    OrderedMap<std::string, Json> files;
    // Each file gets its object before any sheet is compiled, so a file with nothing but helper
    // sheets still comes out, as an empty object.
    for (const std::string& file : _files) {
        files.Add(file, Json::Members());
    }
    for (Sheet& sheet : _sheets) {
        Json::Array rows;
        for (const SheetRow& row : Expand(sheet)) {
            rows.push_back(CompileRow(row, texts));
        }
        // By now the references of a helper sheet have been checked and its texts gathered; only
        // its rows stay out of the file. A plain list is written just as the source has it.
        if (!IsHelperName(sheet.Name())) {
            files.At(sheet.file).Set(sheet.Name(), sheet.source.IsList() ? sheet.source.ToJson() : std::move(rows));
        }
    }
    return files;
}

const std::deque<SheetRow>& Workbook::RowsOf(const YamlNode& sheetName)
{
    for (Sheet& sheet : _sheets) {
        if (sheet.Name() == sheetName.Text()) {
            return Expand(sheet);
        }
    }
    sheetName.Fail(fmt::format("There is no sheet {}", sheetName.Text()));
}

// Rows count from zero in the order in which Compile writes them, so an index into the JSON leads
// back to the source.
const SourceLocation* Workbook::FindWritten(std::string_view sheetName, size_t row, std::string_view column)
{
    Sheet* sheet = FindFirst(_sheets, [&](const Sheet& candidate) { return candidate.Name() == sheetName; });
    if (!sheet) {
        return nullptr;
    }
    // A sheet written as a plain list is compiled as it stands.
    if (sheet->source.IsList()) {
        const std::vector<YamlNode>& items = sheet->source.Items();
        if (row >= items.size()) {
            return nullptr;
        }
        const YamlNode* cell = items[row].Find(column);
        return cell ? &cell->location : &items[row].location;
    }
    const std::deque<SheetRow>& rows = Expand(*sheet);
    if (row >= rows.size()) {
        return nullptr;
    }
    const YamlNode* cell = rows[row].Find(column);
    return cell ? &cell->location : &rows[row].cells.location;
}

Workbook::Target Workbook::Resolve(const YamlNode& cell, const std::vector<std::string>& groups)
{
    if (groups.empty()) {
        cell.Fail(fmt::format("The column '{}' refers to nothing", cell.key));
    }
    // The first group that knows the name wins, so the order of the groups matters when two of
    // them share a name.
    for (const std::string& group : groups) {
        if (const Target* target = GroupNamed(group).Find(cell.Text())) {
            return *target;
        }
    }
    cell.Fail(fmt::format("There is no {} '{}'", Strings::Join(groups, " or "), cell.Text()));
}

const std::deque<SheetRow>& Workbook::Expand(Sheet& sheet)
{
    if (sheet.state == Sheet::State::EXPANDING) {
        sheet.source.Fail(fmt::format("{} is made from itself", sheet.Name()));
    }
    if (sheet.state == Sheet::State::WRITTEN) {
        // Set before the expander runs, as that can come back here through the workbook. If A
        // needs B and B needs A, the second request for A finds it EXPANDING and fails instead of
        // recursing without end.
        sheet.state = Sheet::State::EXPANDING;
        SheetExpander(*this, sheet).Expand();
        sheet.state = Sheet::State::EXPANDED;
    }
    return sheet.rows;
}

const Workbook::Group& Workbook::GroupNamed(const std::string& name)
{
    if (_groupsByName.contains(name)) {
        return _groupsByName.at(name);
    }
    Group group;
    for (Sheet& sheet : _sheets) {
        const YamlNode* definition = sheet.Definition();
        if (!definition || definition->Text() != name) {
            continue;
        }
        for (const SheetRow& row : Expand(sheet)) {
            const Target target = Define(row, name);
            // The definition's key is the column that holds the name, and its text is the group.
            // An alias leads to the same target, which keeps the row's proper name.
            AddName(row.cells.At(definition->key), target, group);
            if (const YamlNode* alias = sheet.source.Find("alias")) {
                AddName(row.cells.At(alias->Text()), target, group);
            }
        }
    }
    // Several sheets may fill one group. The fixed ids serve as the group only when no sheet gave
    // it a row. A std::map leaves its elements in place as it grows, so references handed out
    // earlier stay valid.
    return _groupsByName[name] = group.IsEmpty() ? FixedGroup(name) : std::move(group);
}

Json Workbook::CompileRow(const SheetRow& row, TextCatalogue& texts)
{
    Json json = Json::Members();
    for (const YamlNode& cell : row.cells.Members()) {
        if (cell.IsNull()) {
            continue;
        }
        const std::vector<std::string> groups = row.sheet->GroupsOf(cell.key);
        // Resolved before helper columns are skipped, so that a wrong name in one of them still
        // fails.
        const std::optional<Target> target = groups.empty() ? std::nullopt : std::optional(Resolve(cell, groups));
        if (IsHelperName(cell.key)) {
            continue;
        }
        json.Set(cell.key, target ? Json(target->name) : cell.ToJson());
        if (target) {
            // An id can use all 32 bits, so it is widened to a signed 64-bit number, which keeps
            // it positive.
            json.Set(ConfigHelper::GetCorrectColumnName(cell.key), int64_t{target->id});
        }
    }
    // Comes after the cells, so that the English text replaces the map of languages that the loop
    // above wrote for a translated column.
    if (const YamlNode* columns = row.sheet->source.Find("texts")) {
        for (const YamlNode& column : columns->Items()) {
            if (!row.cells.At(column.Text()).IsNull()) {
                ExtractText(row, column.Text(), json, texts);
            }
        }
    }
    return json;
}

} // namespace ContentTool
