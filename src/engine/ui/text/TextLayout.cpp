#include "engine/ui/text/TextLayout.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/ui/text/LineBreaks.h"

namespace Engine {
namespace {

/// Lets a text fit a rectangle that was sized from its own measure, whatever the rounding on the way.
constexpr float TOLERANCE = 0.01f;
constexpr float SPACES_PER_TAB = 4;

Font& FontOf(const TextSettings& settings)
{
    return settings.font ? *settings.font : Font::Default();
}

Glyph FindGlyph(Font& font, char32_t code, FontStyle style)
{
    if (code >= U' ') {
        return font.FindGlyph(code, style);
    }
    return {.advance = code == U'\t' ? font.FindGlyph(U' ', style).advance * SPACES_PER_TAB : 0};
}

/// A character that its glyph group shows with the one before, with no glyph of its own.
bool IsInsideGlyphGroup(const TextLayout::Character& character)
{
    return !character.glyph.face && character.source.code >= U' ';
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& settings, const Rect& area) : _endOffset(Count(text))
{
    const std::vector<StyledCharacter> parsed = settings.richText ? RichText::Parse(text) : RichText::ParsePlain(text);
    _characters.reserve(parsed.size());
    _glyphs.reserve(parsed.size());
    std::u32string codes;
    codes.reserve(parsed.size());
    for (const StyledCharacter& character : parsed) {
        _characters.push_back({.source = character});
        codes.push_back(character.code);
    }
    const std::vector<bool> clusterStarts = Unicode::FindClusterStarts(codes);
    std::vector<bool> lineStarts = FindLineStarts(codes);
    for (int index = 0; index < Count(_characters); ++index) {
        _characters[index].startsCluster = clusterStarts[index];
        const bool followsBlank = index > 0 && IsBlank(codes[index - 1]);
        lineStarts[index] = lineStarts[index] && clusterStarts[index] && (followsBlank || !settings.breaksAtBlanksOnly);
    }
    if (Bidi::HasRightToLeft(codes)) {
        _levels = Bidi::ResolveLevels(codes, settings.breaksAtBlanksOnly ? Bidi::Paragraphs::ISOLATED
                                                                         : Bidi::Paragraphs::OWN_DIRECTION);
        _lineLevels = _levels.ofCharacters;
        _codes = std::move(codes);
    }
    Shape(settings);

    const int smallest = settings.bestFit ? std::max(settings.minFontSize, 1) : settings.fontSize;
    bool keepsWords = true;
    for (int fontSize = std::max(settings.fontSize, 1);; --fontSize) {
        SetFontSize(settings, fontSize);
        keepsWords = BreakLines(settings, area.width, lineStarts);
        const Vector2 excess = Size() - area.Size();
        if (fontSize <= smallest || (keepsWords && excess.x <= TOLERANCE && excess.y <= TOLERANCE)) {
            break;
        }
    }
    const bool isCut = settings.verticalOverflow == VerticalWrapMode::TRUNCATE && Truncate(area.height);
    const Vector2 excess = Size() - area.Size();
    if (!keepsWords) {
        _fault = Fault::BROKEN_WORD;
    } else if (isCut) {
        _fault = Fault::CUT;
    } else if (excess.x > TOLERANCE || excess.y > TOLERANCE) {
        _fault = Fault::OVERRUN;
    }
    Align(settings.alignment, area);
}

Vector2 TextLayout::Measure(std::string_view text, const TextSettings& settings, float width)
{
    TextSettings unbounded = settings;
    unbounded.bestFit = false;
    unbounded.verticalOverflow = VerticalWrapMode::OVERFLOW;
    unbounded.alignment = Alignment::UPPER_LEFT;
    return TextLayout(text, unbounded, {.width = std::min(width, Math::MAX_FLOAT)}).Size();
}

std::vector<Rect> TextLayout::BoxesOf(int begin, int end) const
{
    std::vector<Rect> boxes;
    for (const Line& line : _lines) {
        float left = Math::INFINITE;
        float right = -Math::INFINITE;
        const auto addBox = [&] {
            if (left < right) {
                boxes.push_back({left, line.box.y, right - left, line.box.height});
            }
            left = Math::INFINITE;
            right = -Math::INFINITE;
        };
        for (const int index : VisualOrder(line)) {
            const Character& character = _characters[index];
            if (character.source.offset >= begin && character.source.offset < end) {
                left = std::min(left, character.position.x);
                right = std::max(right, character.position.x + character.advance);
            } else if (character.advance > 0) {
                addBox();
            }
        }
        addBox();
    }
    return boxes;
}

Rect TextLayout::CaretAt(int offset) const
{
    const CaretPlace place = CaretPlaceOf(offset);
    const Line& line = At(_lines, place.line);
    if (place.character >= 0) {
        return {LeadingEdge(place.character), line.box.y, 0, line.box.height};
    }
    const float x = line.first < line.end ? TrailingEdge(line.end - 1) : line.box.x;
    return {x, line.box.y, 0, line.box.height};
}

bool TextLayout::ReadsRightToLeftAt(int offset) const
{
    return IsInRightToLeftParagraph(At(_lines, LineOfCaret(offset)));
}

TextLayout::CaretPlace TextLayout::CaretPlaceOf(int offset) const
{
    for (int lineIndex = 0; lineIndex < Count(_lines); ++lineIndex) {
        const Line& line = _lines[lineIndex];
        for (int index = line.first; index < line.end; ++index) {
            const Character& character = _characters[index];
            if (character.startsCluster && character.source.offset >= offset) {
                return {lineIndex, index};
            }
        }
    }
    return {Count(_lines) - 1, -1};
}

/// A point on the half of a character that it is read from puts the caret before it, and on the other half after it.
int TextLayout::OffsetAt(Vector2 point) const
{
    const Line* found = FindFirst(_lines, [&](const Line& line) { return point.y >= line.box.y; });
    const Line& line = found ? *found : Last(_lines);
    int rightmost = -1;
    for (const int index : VisualOrder(line)) {
        const Character& character = _characters[index];
        if (!character.startsCluster) {
            continue;
        }
        if (point.x < character.position.x + character.advance / 2) {
            return IsRightToLeft(index) ? OffsetAfter(line, index) : character.source.offset;
        }
        rightmost = index;
    }
    if (rightmost >= 0 && IsRightToLeft(rightmost)) {
        return _characters[rightmost].source.offset;
    }
    return OffsetAfter(line, rightmost >= 0 ? rightmost : line.end);
}

/// The caret stop behind a character of the line.
int TextLayout::OffsetAfter(const Line& line, int character) const
{
    for (int index = character + 1; index < line.end; ++index) {
        if (_characters[index].startsCluster) {
            return _characters[index].source.offset;
        }
    }
    // Behind a line's last character is already the start of the next line.
    return OffsetOf(&line == &_lines.back() ? line.end : line.end - 1);
}

/// Glyphs are measured in fractions of the font size, so a text that best fit shrinks is shaped once.
void TextLayout::Shape(const TextSettings& settings)
{
    Font& font = FontOf(settings);
    for (Character& character : _characters) {
        character.glyph = FindGlyph(font, character.source.code, settings.fontStyle | character.source.style);
    }
    for (int first = 0; first < Count(_characters);) {
        const int end = EndOfCluster(first);
        if (end - first > 1) {
            ShowInOneFace(first, end);
        }
        first = end;
    }
    std::u32string run;
    for (int first = 0; first < Count(_characters);) {
        const int end = EndOfRun(first);
        if (_characters[first].glyph.face) {
            ShapeRun(first, end, run);
        }
        first = end;
    }
}

int TextLayout::EndOfCluster(int first) const
{
    int end = first + 1;
    while (end < Count(_characters) && !_characters[end].startsCluster) {
        ++end;
    }
    return end;
}

/// A face that shapes a mark apart from its letter shows it on a dotted circle, and a virama or a joiner apart from
/// its letters joins nothing. So the whole cluster takes the face of its letter, or where that face lacks one of its
/// marks, the face of a mark that has the letter too. Where no face has the whole cluster, each character keeps its
/// own. A cluster whose selector asks for an emoji ("↔️") takes before all a face that draws it in colour.
void TextLayout::ShowInOneFace(int first, int end)
{
    if (AsksForAnEmoji(first, end)) {
        FontFace* face = Font::FindEmojiFaceWith(_characters[first].source.code);
        if (face && HasCluster(*face, first, end)) {
            ShowInFace(*face, first, end);
            return;
        }
    }
    for (int candidate = first; candidate < end; ++candidate) {
        FontFace* face = _characters[candidate].glyph.face;
        if (face && HasCluster(*face, first, end)) {
            ShowInFace(*face, first, end);
            return;
        }
    }
}

bool TextLayout::AsksForAnEmoji(int first, int end) const
{
    if (!Unicode::IsPictograph(_characters[first].source.code)) {
        return false;
    }
    for (int index = first + 1; index < end; ++index) {
        if (Unicode::IsEmojiPresentationSelector(_characters[index].source.code)) {
            return true;
        }
    }
    return false;
}

void TextLayout::ShowInFace(FontFace& face, int first, int end)
{
    for (int index = first; index < end; ++index) {
        const std::uint32_t glyph = face.FindGlyph(_characters[index].source.code);
        _characters[index].glyph = {.face = &face, .index = glyph, .advance = face.Advance(glyph)};
    }
}

/// Joiners and selectors show as nothing in a face that lacks them.
bool TextLayout::HasCluster(const FontFace& face, int first, int end) const
{
    for (int index = first; index < end; ++index) {
        const char32_t code = _characters[index].source.code;
        if (!Unicode::IsDefaultIgnorable(code) && face.FindGlyph(code) == FontFace::MISSING_GLYPH) {
            return false;
        }
    }
    return true;
}

/// A run ends where another face, size or level takes over, and after the blanks behind a word, but never inside a
/// cluster that one face shows. Words are shaped apart, so that each word is shaped once however often it comes back;
/// faces join no letters and seldom kern across a space.
int TextLayout::EndOfRun(int first) const
{
    const Character& start = _characters[first];
    const bool hasLevels = !_lineLevels.empty();
    int end = first + 1;
    while (end < Count(_characters)) {
        const Character& character = _characters[end];
        const char32_t code = character.source.code;
        const bool isNewSize = character.source.size != start.source.size;
        const bool startsWord = IsBlank(_characters[end - 1].source.code) && !IsBlank(code);
        const bool isNewLevel = hasLevels && _lineLevels[end] != _lineLevels[first];
        const bool ends = isNewSize || startsWord || isNewLevel;
        if (character.glyph.face != start.glyph.face || code < U' ' || (ends && character.startsCluster)) {
            break;
        }
        ++end;
    }
    return end;
}

/// A glyph group keeps every glyph that the face shapes it into, placed from the left of its first character's room.
/// A run of one level is shaped in its direction.
void TextLayout::ShapeRun(int first, int end, std::u32string& codes)
{
    codes.clear();
    for (int index = first; index < end; ++index) {
        codes.push_back(_characters[index].source.code);
    }
    FontFace& face = *_characters[first].glyph.face;
    if (IsRightToLeft(first)) {
        TakeRightToLeft(face, face.Shape(codes, TextDirection::RIGHT_TO_LEFT), first, end);
        return;
    }
    // In a run shaped left to right, glyph groups start at the first character and never go back.
    int head = -1;
    float pen = 0;
    for (const ShapedGlyph& shaped : face.Shape(codes, TextDirection::LEFT_TO_RIGHT)) {
        if (shaped.character > head) {
            if (head >= 0) {
                ShareAdvance(first + head, first + shaped.character);
            }
            head = shaped.character;
            pen = 0;
            _characters[first + head].glyph = {.face = &face, .index = shaped.index};
        }
        _glyphs.push_back({
            .character = first + head,
            .index = shaped.index,
            .offset = {pen + shaped.offset.x, shaped.offset.y},
        });
        pen += shaped.advance;
        _characters[first + head].glyph.advance = pen;
    }
    if (head >= 0) {
        ShareAdvance(first + head, end);
    }
}

/// The glyphs of a run shaped right to left come from its left end, so its last glyph group first, each group's glyphs
/// together. They are taken group by group from the first character on. The first cluster of a group has the right
/// end of its room, so its glyphs stand left of its own share.
void TextLayout::TakeRightToLeft(FontFace& face, std::span<const ShapedGlyph> shaped, int first, int end)
{
    int head = -1;
    int firstGlyph = 0;
    const auto endGroup = [&](int next) {
        const float advance = _characters[head].glyph.advance;
        ShareAdvance(head, next);
        for (int glyph = firstGlyph; glyph < Count(_glyphs); ++glyph) {
            _glyphs[glyph].offset.x -= advance - _characters[head].glyph.advance;
        }
    };
    for (std::size_t after = shaped.size(); after > 0;) {
        std::size_t start = after - 1;
        while (start > 0 && shaped[start - 1].character == shaped[start].character) {
            --start;
        }
        if (head >= 0) {
            endGroup(first + shaped[start].character);
        }
        head = first + shaped[start].character;
        firstGlyph = Count(_glyphs);
        float pen = 0;
        for (std::size_t index = start; index < after; ++index) {
            // Filled in place: a glyph put together beside the list and copied in costs as much as the rest.
            GroupGlyph& glyph = _glyphs.emplace_back();
            glyph.character = head;
            glyph.index = shaped[index].index;
            glyph.offset = {pen + shaped[index].offset.x, shaped[index].offset.y};
            pen += shaped[index].advance;
        }
        _characters[head].glyph = {.face = &face, .index = shaped[start].index, .advance = pen};
        after = start;
    }
    if (head >= 0) {
        endGroup(end);
    }
}

/// The characters that a glyph group shows with its first get no glyph of their own. Each cluster among them gets a
/// share of the group's advance on its first character, so that a caret can still stand between the letters of a
/// ligature; the rest of a cluster gets none, so that a caret stands before the cluster or after it.
void TextLayout::ShareAdvance(int head, int next)
{
    int clusters = 1;
    for (int index = head + 1; index < next; ++index) {
        clusters += _characters[index].startsCluster ? 1 : 0;
    }
    const float share = _characters[head].glyph.advance / static_cast<float>(clusters);
    _characters[head].glyph.advance = share;
    for (int index = head + 1; index < next; ++index) {
        _characters[index].glyph = {.advance = _characters[index].startsCluster ? share : 0};
    }
}

void TextLayout::SetFontSize(const TextSettings& settings, int fontSize)
{
    _fontSize = fontSize;
    const float shrink = static_cast<float>(fontSize) / std::max(settings.fontSize, 1);
    Character* previous = nullptr;
    for (Character& character : _characters) {
        const StyledCharacter& source = character.source;
        character.fontSize = source.size ? *source.size * shrink : fontSize;
        character.advance = character.glyph.advance * character.fontSize;
        if (IsInsideGlyphGroup(character)) {
            continue;
        }
        if (previous && previous->glyph.face && character.glyph.face) {
            previous->advance += settings.letterSpacing * previous->fontSize;
        }
        previous = &character;
    }
}

bool TextLayout::BreakLines(const TextSettings& settings, float width, const std::vector<bool>& lineStarts)
{
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::WRAP;
    _lines.clear();
    bool keepsWords = true;
    int first = 0;
    int lastBreak = 0;
    float x = 0;
    for (int index = 0; index < Count(_characters);) {
        const Character& character = _characters[index];
        const char32_t code = character.source.code;
        if (index > first && lineStarts[index]) {
            lastBreak = index;
        }
        x += character.advance;
        const bool overflows = wraps && index > first && !IsBlank(code) && x > width + TOLERANCE;
        if (!overflows) {
            ++index;
        } else if (lastBreak > first) {
            index = lastBreak;
        } else {
            index = ClusterBoundary(first, index);
            // A word longer than its whole line: running text breaks it where the line ends, in every script, and a
            // name that may breaks a Korean or a kana word at the line's last place between two syllables, as Korean
            // and Japanese are set; anything else has split a word.
            const int betweenSyllables =
                settings.breaksBetweenSyllables ? LastBreakBetweenSyllables(first, index) : first;
            if (betweenSyllables > first) {
                index = betweenSyllables;
            } else {
                keepsWords = keepsWords && settings.runningText;
            }
        }
        // A cluster that overflows the line that it starts ends it, but the text's last is on the last line.
        const bool breaks = overflows && index < Count(_characters);
        if (breaks) {
            AddLine(settings, first, index);
        } else if (code == U'\n') {
            AddLastLine(settings, first, index, width, lineStarts);
        }
        if (breaks || code == U'\n') {
            first = index;
            x = 0;
        }
    }
    AddLastLine(settings, first, Count(_characters), width, lineStarts);
    return keepsWords;
}

int TextLayout::LastBreakBetweenSyllables(int first, int index) const
{
    for (int at = std::min(index, Count(_characters) - 1); at > first; --at) {
        const bool startsCluster = _characters[at].startsCluster && !IsInsideGlyphGroup(_characters[at]);
        if (startsCluster && !EndsWord(at) &&
            IsBetweenSyllables(_characters[at - 1].source.code, _characters[at].source.code)) {
            return at;
        }
    }
    return first;
}

bool TextLayout::EndsWord(int index) const
{
    int next = index + 1;
    while (next < Count(_characters) && !_characters[next].startsCluster) {
        ++next;
    }
    return next == Count(_characters) || IsBlank(_characters[next].source.code);
}

/// Where a word that is split at `index` may break without parting a cluster or the glyphs of a group: before the
/// character's cluster, or after it when the cluster starts the line.
int TextLayout::ClusterBoundary(int first, int index) const
{
    const auto isInside = [&](int character) {
        return !_characters[character].startsCluster || IsInsideGlyphGroup(_characters[character]);
    };
    int head = index;
    while (head > first && isInside(head)) {
        --head;
    }
    if (head > first) {
        return head;
    }
    int end = index;
    while (end < Count(_characters) && isInside(end)) {
        ++end;
    }
    return end;
}

/// A paragraph of Chinese or Japanese whose last line would hold one character and its closing marks ends with the two
/// characters or more from its last break on the line above, as a typesetter would set it: "上が" and "る。" become
/// "上" and "がる。".
void TextLayout::AddLastLine(const TextSettings& settings, int first, int end, float width,
                             const std::vector<bool>& lineStarts)
{
    const bool isWrapped = first > 0 && _characters[first - 1].source.code != U'\n';
    if (isWrapped && IsLoneCharacter(CodesOf(first, end))) {
        const int above = _lines.back().first;
        int start = first - 1;
        while (start > above && !lineStarts[start]) {
            --start;
        }
        if (start > above && WidthOf(start, end) <= width + TOLERANCE) {
            _lines.pop_back();
            AddLine(settings, above, start);
            first = start;
        }
    }
    AddLine(settings, first, end);
}

std::u32string TextLayout::CodesOf(int first, int end) const
{
    std::u32string codes;
    for (int index = first; index < end; ++index) {
        codes.push_back(_characters[index].source.code);
    }
    return codes;
}

/// Without the blanks at the end, as a line's box is.
float TextLayout::WidthOf(int first, int end) const
{
    float x = 0;
    float width = 0;
    for (int index = first; index < end; ++index) {
        x += _characters[index].advance;
        width = IsBlank(_characters[index].source.code) ? width : x;
    }
    return width;
}

/// Lines are stacked down from (0, 0) until Align moves them.
void TextLayout::AddLine(const TextSettings& settings, int first, int end)
{
    float largest = first == end ? _fontSize : 0;
    float x = 0;
    float width = 0;
    for (int index = first; index < end; ++index) {
        Character& character = _characters[index];
        character.position.x = x;
        x += character.advance;
        width = IsBlank(character.source.code) ? width : x;
        largest = std::max(largest, character.fontSize);
    }
    if (!_lineLevels.empty()) {
        width = PlaceInVisualOrder(first, end);
    }

    // Fallback faces take the metrics of the main one, so that a line is as high in every language.
    const FontMetrics metrics = FontOf(settings).Metrics();
    Line line = {first, end, metrics.ascent * largest, metrics.descent * largest};
    const float height = line.ascent + line.descent;
    const Rect above = _lines.empty() ? Rect() : _lines.back().box;
    line.box = {0, above.YMax() - above.height * settings.lineSpacing - height, width, height};
    _lines.push_back(line);
}

float TextLayout::PlaceInVisualOrder(int first, int end)
{
    const std::span<std::uint8_t> levels(_lineLevels.data() + first, end - first);
    std::copy(_levels.ofCharacters.begin() + first, _levels.ofCharacters.begin() + end, levels.begin());
    const std::uint8_t paragraphLevel = first < end ? _levels.ofParagraphs[first] : 0;
    Bidi::ResetLineEnd(std::u32string_view(_codes).substr(first, end - first), paragraphLevel, levels);
    // Most lines hold a single level, all of it read one way.
    float x = 0;
    const auto place = [&](int index) {
        Character& character = _characters[index];
        character.position.x = x;
        x += character.advance;
    };
    if (std::ranges::adjacent_find(levels, std::ranges::not_equal_to()) != levels.end()) {
        for (const int index : Bidi::VisualOrder(levels)) {
            place(first + index);
        }
    } else if (first < end && levels.front() % 2 == 1) {
        for (int index = end - 1; index >= first; --index) {
            place(index);
        }
    } else {
        for (int index = first; index < end; ++index) {
            place(index);
        }
    }
    float hanging = 0;
    for (int index = end - 1; index >= first && IsBlank(_characters[index].source.code); --index) {
        hanging += _characters[index].advance;
    }
    if (paragraphLevel % 2 == 1) {
        for (int index = first; index < end; ++index) {
            _characters[index].position.x -= hanging;
        }
    }
    return x - hanging;
}

std::vector<int> TextLayout::VisualOrder(const Line& line) const
{
    std::vector<int> order;
    order.reserve(line.end - line.first);
    if (_lineLevels.empty()) {
        for (int index = line.first; index < line.end; ++index) {
            order.push_back(index);
        }
        return order;
    }
    for (const int place : Bidi::VisualOrder(std::span(_lineLevels.data() + line.first, line.end - line.first))) {
        order.push_back(line.first + place);
    }
    return order;
}

bool TextLayout::IsRightToLeft(int character) const
{
    return !_lineLevels.empty() && _lineLevels[character] % 2 == 1;
}

/// Where a caret stands before the character: on its left where it reads left to right, else on its right.
float TextLayout::LeadingEdge(int character) const
{
    const Character& placed = _characters[character];
    return placed.position.x + (IsRightToLeft(character) ? placed.advance : 0);
}

float TextLayout::TrailingEdge(int character) const
{
    const Character& placed = _characters[character];
    return placed.position.x + (IsRightToLeft(character) ? 0 : placed.advance);
}

bool TextLayout::Truncate(float height)
{
    bool hasDropped = false;
    while (_lines.size() > 1 && -_lines.back().box.y > height + TOLERANCE) {
        _endOffset = OffsetOf(_lines.back().first);
        _characters.resize(_lines.back().first);
        std::erase_if(_glyphs, [&](const GroupGlyph& glyph) { return glyph.character >= Count(_characters); });
        _lines.pop_back();
        hasDropped = true;
    }
    return hasDropped;
}

/// A left alignment is the start of each paragraph, which is the right for one that reads right to left.
void TextLayout::Align(Alignment alignment, const Rect& area)
{
    const Vector2 share = ShareBefore(alignment);
    const float top = area.YMax() - (area.height - Size().y) * share.y;
    for (Line& line : _lines) {
        const float shareLeft = share.x == 0 && IsInRightToLeftParagraph(line) ? 1 : share.x;
        line.box.x = area.x + (area.width - line.box.width) * shareLeft;
        line.box.y += top;
        for (int index = line.first; index < line.end; ++index) {
            Vector2& position = _characters[index].position;
            position = {line.box.x + position.x, line.box.y + line.descent};
        }
    }
}

Vector2 TextLayout::Size() const
{
    float width = 0;
    for (const Line& line : _lines) {
        width = std::max(width, line.box.width);
    }
    return {width, _lines.front().box.YMax() - _lines.back().box.y};
}

int TextLayout::OffsetOf(int character) const
{
    return HasIndex(_characters, character) ? _characters[character].source.offset : _endOffset;
}

/// From the edge where the caret shows to the next edge that way where another stop's caret shows: that of the cluster
/// passed over, or else the other. Where a right-to-left run meets a left-to-right one, the two stops of an edge may
/// show elsewhere, at the run's other end, and the caret goes on past it.
int TextLayout::OffsetBeside(int offset, int direction) const
{
    if (_lines.empty()) {
        return offset;
    }
    const Rect caret = CaretAt(offset);
    // By the line's index, not its height: lines may stand at one height, as a line spacing of 0 sets them.
    const int lineIndex = LineOfCaret(offset);
    const Line& line = _lines[lineIndex];
    const std::vector<CaretEdge> edges = EdgesOf(line);
    // The nearest edge that holds the stop, or the nearest of all for a caret inside a cluster, where one stands only
    // right after it was typed.
    const auto place = [&](const CaretEdge& edge) {
        const bool holds = edge.ofLeft == offset || edge.ofRight == offset;
        return std::pair(!holds, std::abs(edge.x - caret.x));
    };
    const int at = static_cast<int>(std::ranges::min_element(edges, {}, place) - edges.begin());
    for (int index = at + direction; HasIndex(edges, index); index += direction) {
        const CaretEdge& edge = edges[index];
        const int passed = direction > 0 ? edge.ofLeft : edge.ofRight;
        const int other = direction > 0 ? edge.ofRight : edge.ofLeft;
        for (const int stop : {passed, other}) {
            if (stop >= 0 && stop != offset && ShowsCaretAt(stop, lineIndex, edge.x)) {
                return stop;
            }
        }
    }
    const bool towardsEnd = (direction > 0) != IsInRightToLeftParagraph(line);
    if (towardsEnd && HasIndex(_lines, lineIndex + 1)) {
        return OffsetOf(_lines[lineIndex + 1].first);
    }
    if (!towardsEnd && lineIndex > 0) {
        return OffsetOf(_lines[lineIndex - 1].end - 1);
    }
    return offset;
}

/// A cluster's characters stand side by side, and a caret stands before its first on the side that it is read from.
std::vector<TextLayout::CaretEdge> TextLayout::EdgesOf(const Line& line) const
{
    struct ShownCluster
    {
        int first = 0;
        float left = 0;
        float right = 0;
    };
    std::vector<ShownCluster> clusters;
    for (const int index : VisualOrder(line)) {
        int first = index;
        while (first > line.first && !_characters[first].startsCluster) {
            --first;
        }
        const Character& character = _characters[index];
        const float right = character.position.x + character.advance;
        if (clusters.empty() || clusters.back().first != first) {
            clusters.push_back({first, character.position.x, right});
        } else {
            clusters.back().left = std::min(clusters.back().left, character.position.x);
            clusters.back().right = std::max(clusters.back().right, right);
        }
    }
    std::vector<CaretEdge> edges = {{.x = clusters.empty() ? line.box.x : clusters.front().left}};
    for (const ShownCluster& cluster : clusters) {
        const bool readsRightToLeft = IsRightToLeft(cluster.first);
        const int before = _characters[cluster.first].source.offset;
        const int after = OffsetAfter(line, cluster.first);
        edges.back().ofRight = readsRightToLeft ? after : before;
        edges.push_back({.x = cluster.right, .ofLeft = readsRightToLeft ? before : after});
    }
    return edges;
}

bool TextLayout::IsInRightToLeftParagraph(const Line& line) const
{
    return line.first < line.end && !_levels.ofParagraphs.empty() && _levels.ofParagraphs[line.first] % 2 == 1;
}

bool TextLayout::ShowsCaretAt(int offset, int lineIndex, float x) const
{
    return LineOfCaret(offset) == lineIndex && std::abs(CaretAt(offset).x - x) < TOLERANCE;
}

} // namespace Engine
