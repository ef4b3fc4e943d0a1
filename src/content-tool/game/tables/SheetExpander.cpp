/*
 * Builds a sheet's rows, once for each selected parent row or a single time if the sheet has no
 * "each". A row takes its written cells first, then the fills for those still empty, then the
 * numbered columns, and is stored only when complete. Fills and numbered columns are patterns
 * whose placeholders are looked up in the row, then in its parents, and through references in rows
 * of other sheets.
 */
#include "content-tool/game/tables/SheetExpander.h"

#include "content-tool/game/tables/Workbook.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr char ROW_NUMBER[] = "_row";
constexpr char ID[] = "_id";
constexpr char SPREAD_ITEM[] = "_item";

/// Where the next "{Column}" begins. The "{:Name}" and "{0}" of the game's texts are left for the game.
size_t FindPlaceholder(std::string_view text, size_t from)
{
    size_t open = text.find('{', from);
    // In "{0} hits {Name}" the first brace is followed by a digit, so the search moves on to the
    // one before "Name".
    while (open != std::string_view::npos && text.find_first_of(":0123456789", open) == open + 1) {
        open = text.find('{', open + 1);
    }
    return open;
}

YamlNode Scalar(std::string text, const SourceLocation& location)
{
    return {.location = location, .text = std::move(text)};
}

} // namespace

void SheetExpander::Expand()
{
    const YamlNode* each = _sheet.source.Find("each");
    if (!each) {
        AddRows(nullptr);
        return;
    }
    // One sheet, or several one after the other.
    const std::vector<YamlNode> sheets = each->IsList() ? each->Items() : std::vector{*each};
    for (const YamlNode& sheet : sheets) {
        // The rows made here keep a pointer to their parent, so parent rows must stay where they
        // are in memory.
        for (const SheetRow& parent : _workbook.RowsOf(sheet)) {
            if (IsSelected(parent)) {
                AddRows(&parent);
            }
        }
    }
}

bool SheetExpander::IsSelected(const SheetRow& parent) const
{
    // Without a "where" the list is empty and every parent is selected.
    return std::ranges::all_of(_sheet.source.MembersOf("where"), [&](const YamlNode& wanted) {
        return parent.cells.At(wanted.key).Text() == wanted.Text();
    });
}

// Each call starts a fresh blank, so numbers begin at one again for each parent. With a parent but
// no "rows", the parent gives a single row without written cells, to be filled by patterns. With
// neither, there are no rows.
void SheetExpander::AddRows(const SheetRow* parent)
{
    SheetRow blank{.sheet = &_sheet, .parent = parent, .cells = {.kind = YamlNode::Kind::MAP}};
    if (const YamlNode* rows = _sheet.source.Find("rows")) {
        AddWrittenRows(*rows, blank);
    } else if (parent) {
        AddRow({.kind = YamlNode::Kind::LIST, .location = parent->cells.location}, blank);
    }
}

void SheetExpander::AddWrittenRows(const YamlNode& rows, SheetRow& blank)
{
    if (rows.IsMap()) {
        for (const YamlNode& member : rows.Members()) {
            YamlNode written{.kind = YamlNode::Kind::LIST, .location = member.location};
            // The key becomes the first cell: "Sword: [5, 2]" is read as the cells Sword, 5, 2,
            // and "Sword: 5" as Sword, 5.
            written.children = member.IsList() ? member.Items() : std::vector{member};
            written.children.insert(written.children.begin(), Scalar(member.key, member.location));
            AddRow(written, blank);
        }
        return;
    }
    for (const YamlNode& item : rows.Items()) {
        if (item.IsScalar()) {
            // A text stands for rows kept in a cell. "{Rewards}" gives that cell as it is, and its
            // items are added as if written here, with the numbering going on.
            AddWrittenRows(Substitute(item, blank), blank);
        } else {
            AddRow(item, blank);
        }
    }
}

void SheetExpander::AddRow(const YamlNode& written, SheetRow& blank)
{
    SheetRow row = blank;
    // The blank is shared by all rows of one parent, nested ones included, so this is what counts
    // them.
    ++blank.number;
    row.cells.location = written.location;
    // Set ahead of the other cells, so that any pattern can use the row's number.
    row.Set(ROW_NUMBER, Scalar(std::to_string(row.number), written.location));
    ReadCells(written, row);

    // Fills run in the order they are written, so one may use a column that an earlier one has
    // filled. A written cell that is not empty is kept.
    for (const YamlNode& pattern : _sheet.source.MembersOf("fill")) {
        if (row.IsEmpty(pattern.key)) {
            row.Set(pattern.key, Substitute(pattern, row));
        }
    }
    for (const YamlNode& columns : _sheet.source.MembersOf("numbered")) {
        // A copy, because Spread adds cells to the row, which can move the list it is reading.
        const YamlNode list = row.cells.At(columns.key);
        Spread(list, "", columns, row);
    }
    _sheet.rows.push_back(std::move(row));
}

void SheetExpander::ReadCells(const YamlNode& written, SheetRow& row) const
{
    // A row written as a map counts as one cell, which the next step then takes as the named
    // cells.
    std::vector<YamlNode> cells = written.IsMap() ? std::vector{written} : written.Items();
    YamlNode namedCells;

    // A map at the end names its own columns, unless it is a text in several languages.
    if (!cells.empty() && cells.back().IsMap() && !cells.back().Find("en")) {
        namedCells = std::move(cells.back());
        cells.pop_back();
    }

    const YamlNode* header = _sheet.source.Find("columns");
    const std::vector<YamlNode> columns = header ? header->Items() : std::vector<YamlNode>();
    if (cells.size() > columns.size()) {
        written.Fail(fmt::format("The row has {} cells for {} columns", cells.size(), columns.size()));
    }
    // A short row gets empty cells for the rest. The column then exists on the row, so Lookup
    // stops there and does not go on to the parent's column of the same name.
    cells.resize(columns.size(), Scalar("", written.location));
    for (size_t index = 0; index < columns.size(); ++index) {
        row.Set(columns[index].Text(), std::move(cells[index]));
    }
    // Set after the cells given by position, so a named cell replaces one of the same column.
    for (const YamlNode& cell : namedCells.Members()) {
        row.Set(cell.key, cell);
    }
}

// Walks nested lists and adds each position to the suffix. With a column "Soldier", the list [[a,
// b], c] gives Soldier_1_1, Soldier_1_2 and Soldier_2. An empty item sets nothing but still uses
// up its number.
void SheetExpander::Spread(const YamlNode& item, const std::string& suffix, const YamlNode& columns, SheetRow& row)
{
    if (item.IsList()) {
        int number = 0;
        for (const YamlNode& child : item.Items()) {
            Spread(child, fmt::format("{}_{}", suffix, ++number), columns, row);
        }
    } else if (!item.IsNull()) {
        row.Set(SPREAD_ITEM, item);
        for (const YamlNode& pattern : columns.Members()) {
            row.Set(pattern.key + suffix, Substitute(pattern, row));
        }
    }
}

YamlNode SheetExpander::Substitute(const YamlNode& pattern, const SheetRow& row)
{
    if (!pattern.IsScalar()) {
        YamlNode filled = pattern;
        for (YamlNode& child : filled.children) {
            // A substituted child may be a cell from elsewhere with that cell's key, so its own
            // key is put back.
            const std::string key = child.key;
            child = Substitute(child, row);
            child.key = key;
        }
        return filled;
    }

    YamlNode filled = pattern;
    std::string& text = filled.text;
    for (size_t open = FindPlaceholder(text, 0); open != std::string::npos; open = FindPlaceholder(text, open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) {
            pattern.Fail("A placeholder is not closed");
        }
        const std::string path = text.substr(open + 1, close - open - 1);
        const YamlNode cell = Lookup(path, row, pattern);
        // A pattern that is just one placeholder returns the cell itself, so a list or map passes
        // through whole and not as text.
        if (cell.IsNull() || pattern.text == "{" + path + "}") {
            return cell;
        }
        text.replace(open, close - open + 1, cell.Text());
        // The search goes on behind the inserted text, so braces inside a cell are not filled
        // again. "Gun_{Tier}!" with Tier 3 becomes "Gun_3!" and continues at the "!".
        open += cell.Text().size();
        filled.location = row.cells.location;
    }
    return filled;
}

YamlNode SheetExpander::Lookup(std::string_view path, const SheetRow& row, const YamlNode& pattern)
{
    const std::string_view column = path.substr(0, path.find('.'));
    const SheetRow* owner = &row;
    // The nearest row that has the column wins, even if its cell there is empty.
    while (owner && !owner->Find(column)) {
        owner = owner->parent;
    }
    if (!owner) {
        pattern.Fail(fmt::format("{} has no column '{}'", row.sheet->Name(), column));
    }

    const YamlNode& cell = *owner->Find(column);
    // An empty reference ends the path here, so "Role_ID._gear" is empty when Role_ID is.
    if (column == path || cell.IsNull()) {
        return cell;
    }
    // The groups come from the sheet that owns the cell, which may be a parent's, as that sheet
    // says what the column refers to.
    const Workbook::Target target = _workbook.Resolve(cell, owner->sheet->GroupsOf(column));
    const std::string_view rest = path.substr(column.size() + 1);
    // Answered before the check for a row, because a target can have an id without one.
    if (rest == ID) {
        return Scalar(std::to_string(target.id), cell.location);
    }
    if (!target.row) {
        pattern.Fail(fmt::format("'{}' names no row", column));
    }
    return Lookup(rest, *target.row, pattern);
}

} // namespace ContentTool
