#include "engine/ui/text/TextLookCheck.h"

#include "base/containers/OrderedMap.h"
#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {
namespace {

/// How far up from a text its row is looked for: a text stands a few objects deep in its row.
constexpr int DEEPEST_IN_ROW = 6;
/// Boxes within this of each other are one, in units of the canvas: about a pixel at the window's size.
constexpr float TOUCHING = 1;
/// Lines nearer a row's edge than this leave it no margin that a player sees, in units of the canvas: two pixels or so
/// at the window's size, where one line keeps eight.
constexpr float NEAREST_EDGE = 2.5f;
/// Neither a half unit of rounding nor a border's width makes a margin.
constexpr float LEAST_MARGIN = 2;
/// A text set under this share of another's size reads below it; a point less than a caption beside it does not.
constexpr float READS_BELOW = 0.9f;
/// How many rows on each side of a changed one it is judged among: those that a player reads beside it, so that a row
/// that comes to a list of a thousand costs what it costs in a list of ten.
constexpr int ROWS_AROUND = 6;

bool IsShown(const Text& text)
{
    return text.IsActiveAndEnabled() && !text.Geometry().IsEmpty() && !text.GetText().empty();
}

/// A name without the numbers that a list adds to each row it makes from one template: "PlayerMessage_3" and
/// "ItemTile4237_0" are "PlayerMessage" and "ItemTile".
std::string_view StemOf(std::string_view name)
{
    const size_t end = name.find_last_not_of("0123456789_");
    return end == std::string_view::npos ? name : name.substr(0, end + 1);
}

bool AreAlike(const SceneObject& one, const SceneObject& other)
{
    return StemOf(one.Name()) == StemOf(other.Name());
}

/// A text's rows: the object above it, or itself, that stands among others of its name under a layout group, and its
/// path within that object down to the text.
struct Row
{
    SceneObject* row = nullptr;
    std::string path;
};

std::optional<Row> RowOf(const Text& text)
{
    std::string path;
    SceneObject* object = &text.Owner();
    for (int depth = 0; depth < DEEPEST_IN_ROW && object->Parent(); ++depth) {
        const SceneObject& parent = *object->Parent();
        if (FindEnabled<LayoutGroup>(parent)) {
            const auto alike = std::ranges::count_if(parent.Children(), [&](const Ref<SceneObject>& child) {
                return child->IsActiveInHierarchy() && AreAlike(*child, *object);
            });
            if (alike > 1) {
                return Row{object, path};
            }
        }
        path = path.empty() ? object->Name() : object->Name() + "/" + path;
        object = object->Parent();
    }
    return std::nullopt;
}

/// A row of a list laid out from top to bottom.
bool IsRowOfList(const SceneObject& object)
{
    return object.Parent() && FindEnabled<VerticalLayoutGroup>(*object.Parent());
}

bool IsAboutTheMiddle(Alignment alignment)
{
    return alignment == Alignment::MIDDLE_LEFT || alignment == Alignment::MIDDLE_CENTER ||
           alignment == Alignment::MIDDLE_RIGHT;
}

/// The shown text at `path` within `row`, or none.
Text* TextAt(SceneObject& row, const std::string& path)
{
    SceneObject* object = path.empty() ? &row : row.Find(path);
    Text* text = object ? FindEnabled<Text>(*object) : nullptr;
    return text && IsShown(*text) ? text : nullptr;
}

/// The sizes that the texts of one role are set at and were made at.
struct Sizes
{
    std::vector<float> set;
    std::vector<float> made;
};

/// The path of `object` within `row`, which holds it.
std::string PathWithin(const SceneObject& row, const SceneObject& object)
{
    if (&object == &row) {
        return {};
    }
    std::string path = object.Name();
    for (const SceneObject* above = object.Parent(); above && above != &row; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

float MiddleOf(std::vector<float> values)
{
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

} // namespace

TextLookCheck::TextLookCheck() = default;
TextLookCheck::~TextLookCheck() = default;

void TextLookCheck::Inspect(Text& text)
{
    if (!std::exchange(_isListening, true)) {
        Global<CanvasSystem>().meshesFilled.Add({this, &TextLookCheck::Review});
    }
    _changed[&text] = {Handle<Text>(&text), Time::FrameCount()};
}

void TextLookCheck::Review()
{
    const int now = Time::FrameCount();
    std::vector<Handle<Text>> ready;
    std::erase_if(_changed, [&](const auto& entry) {
        const auto& [text, frame] = entry.second;
        if (!text) {
            return true;
        }
        if (frame >= now) {
            return false;
        }
        ready.push_back(text);
        return true;
    });
    for (const Handle<Text>& handle : ready) {
        Text* text = handle.Get();
        if (!text || !IsShown(*text)) {
            continue;
        }
        JudgeEdges(*text);
        JudgeAmongNeighbours(*text);
    }
}

void TextLookCheck::JudgeEdges(Text& text)
{
    const RectTransform& box = text.GetRectTransform();
    const RectTransform* plate = box.Parent();
    if (!plate || !FindEnabled<Image>(plate->Owner()) || !IsRowOfList(plate->Owner())) {
        return;
    }
    // A row that is its line's plate alone. One that sets a figure or an icon beside it, as a store's bonus, is made
    // to take a second line in its height.
    if (plate->Owner().Children().size() != 1) {
        return;
    }
    // A text on a row with margins: the row's whole height, kept in from its sides, its lines about the middle.
    const Rect& own = box.LocalRect();
    const Rect& row = plate->LocalRect();
    const bool fillsHeight = std::abs(own.height - row.height) < TOUCHING;
    const bool isKeptIn = row.width - own.width >= 2 * LEAST_MARGIN;
    if (!fillsHeight || !isKeptIn || !IsAboutTheMiddle(text.Settings().alignment)) {
        return;
    }
    // One line that fills its box is the box's design, as a label made as tall as its line. Two that do leave the
    // margins that a row keeps around one.
    const TextLayout& layout = text.GetLayout();
    if (layout.Lines().size() < 2) {
        return;
    }
    // Its lines' boxes, from the first line's ascent to the last one's descent, and where the ink runs further, the
    // ink.
    const Rect ink = text.InkOf(layout);
    float top = layout.Lines().front().box.YMax();
    float bottom = layout.Lines().back().box.y;
    if (ink.height > 0) {
        top = std::max(top, ink.YMax());
        bottom = std::min(bottom, ink.y);
    }
    if (top > own.YMax() - NEAREST_EDGE || bottom < own.y + NEAREST_EDGE) {
        Report(EDGE_REPORT, text,
               fmt::format("its lines from {:.0f} to {:.0f} in a row from {:.0f} to {:.0f}", bottom, top, own.y,
                           own.YMax()));
    }
}

void TextLookCheck::JudgeAmongNeighbours(Text& text)
{
    const std::optional<Row> row = RowOf(text);
    if (!row) {
        return;
    }
    const std::vector<Ref<SceneObject>>& siblings = row->row->Parent()->Children();
    const auto place = std::ranges::find(siblings, row->row, &Ref<SceneObject>::Get);
    const int index = static_cast<int>(place - siblings.begin());
    const int first = std::max(index - ROWS_AROUND, 0);
    const int end = std::min(index + ROWS_AROUND + 1, static_cast<int>(siblings.size()));
    std::vector<SceneObject*> rows;
    std::vector<Text*> neighbours;
    for (int sibling = first; sibling < end; ++sibling) {
        SceneObject& child = *siblings[sibling];
        if (child.IsActiveInHierarchy() && AreAlike(child, *row->row)) {
            if (Text* found = TextAt(child, row->path)) {
                rows.push_back(&child);
                neighbours.push_back(found);
            }
        }
    }
    // Each against at least two others, so that one of two is not judged by the other alone.
    if (neighbours.size() < 3) {
        return;
    }
    std::vector<float> sizes;
    for (Text* neighbour : neighbours) {
        sizes.push_back(static_cast<float>(neighbour->GetLayout().FontSize()));
    }
    // The middle of them all, which one far below cannot move. A label of one line that best fit shrank to its box's
    // width, as a long weapon's name in its tile, is its box's to hold, and the fit check's: what reads as a fault is
    // a text that takes lines and still shrinks, as a mail's subject or a chat line.
    const float middle = MiddleOf(sizes);
    for (size_t index = 0; index < neighbours.size(); ++index) {
        if (sizes[index] < SMALLEST_SHARE * middle && neighbours[index]->GetLayout().Lines().size() > 1) {
            Report(SMALL_REPORT, *neighbours[index],
                   fmt::format("set at {:.0f} where its neighbours are at {:.0f}", sizes[index], middle));
        }
    }
    JudgeAgainstLesserTexts(text, row->path, rows, neighbours);
}

void TextLookCheck::JudgeAgainstLesserTexts(Text& text, const std::string& path, const std::vector<SceneObject*>& rows,
                                            const std::vector<Text*>& role)
{
    std::vector<float> sizes;
    std::vector<float> made;
    for (Text* each : role) {
        sizes.push_back(static_cast<float>(each->GetLayout().FontSize()));
        made.push_back(static_cast<float>(each->FontSize()));
    }
    // The role as a whole, which one of its texts set apart cannot move: all the names of a list that share the size
    // that the longest needs.
    const float roleSize = MiddleOf(sizes);
    const float roleMade = MiddleOf(made);
    const float ownSize = static_cast<float>(text.GetLayout().FontSize());
    if (roleSize >= SMALLEST_SHARE * roleMade || ownSize > roleSize) {
        return;
    }
    // Rows of a list, whose texts a player reads side by side along each row. A card among others, as a squad's
    // soldier, heads its own column with its name.
    if (!IsRowOfList(*rows.front())) {
        return;
    }
    // The other texts of the rows, by their paths within them, as the role's.
    OrderedMap<std::string, Sizes> others;
    for (SceneObject* row : rows) {
        for (Text* other : row->GetComponentsInChildren<Text>()) {
            const std::string otherPath = PathWithin(*row, other->Owner());
            if (otherPath != path && IsShown(*other)) {
                Sizes& found = others.GetOrAdd(otherPath);
                found.set.push_back(static_cast<float>(other->GetLayout().FontSize()));
                found.made.push_back(static_cast<float>(other->FontSize()));
            }
        }
    }
    // One made far smaller than the role, as a caption beside a name, and set clearly larger, in most of the rows: the
    // rows read the other way round from how they were made, as a list's names below the ranks beside them. A figure
    // made about the role's size, as a member's place, is no lesser text. The report names the least of them.
    const std::string* lesser = nullptr;
    float lesserMade = SMALLEST_SHARE * roleMade;
    float lesserSize = 0;
    for (const auto& [otherPath, other] : others) {
        const float otherMade = MiddleOf(other.made);
        const float otherSize = MiddleOf(other.set);
        if (2 * other.set.size() > rows.size() && otherMade <= lesserMade && ownSize < READS_BELOW * otherSize) {
            lesser = &otherPath;
            lesserMade = otherMade;
            lesserSize = otherSize;
        }
    }
    if (lesser) {
        Report(LESSER_REPORT, text,
               fmt::format("set at {:.0f} of its {:.0f} where the rows' {}, made at {:.0f}, are at {:.0f}", ownSize,
                           roleMade, *lesser, lesserMade, lesserSize));
    }
}

void TextLookCheck::Report(std::string_view kind, const Text& text, std::string_view detail)
{
    const std::string report = fmt::format("{} {}: \"{}\", {}", kind, text.Owner().Path(), text.SeenText(), detail);
    if (_reported.insert(report).second) {
        Console::Warning(report);
    }
}

} // namespace Engine
