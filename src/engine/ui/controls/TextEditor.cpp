#include "engine/ui/controls/TextEditor.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The byte offsets at which the text's clusters start, and its end.
std::vector<int> FindBoundaries(std::string_view text)
{
    std::vector<int> offsets;
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        offsets.push_back(static_cast<int>(offset));
        characters.push_back(Utf8::Next(text, offset));
    }
    const std::vector<bool> starts = Unicode::FindClusterStarts(characters);
    std::vector<int> boundaries;
    for (int index = 0; index < Count(offsets); ++index) {
        if (starts[index]) {
            boundaries.push_back(offsets[index]);
        }
    }
    boundaries.push_back(Count(text));
    return boundaries;
}

int LengthBetween(std::string_view text, int begin, int end)
{
    return Utf8::Length(text.substr(begin, end - begin));
}

/// The furthest boundary from `from` on that keeps the whole clusters in between to `room` characters.
int EndOfWholeClusters(std::string_view text, const std::vector<int>& boundaries, int from, int room)
{
    int end = from;
    for (auto next = std::ranges::upper_bound(boundaries, from); next != boundaries.end(); ++next) {
        if (LengthBetween(text, from, *next) > room) {
            break;
        }
        end = *next;
    }
    return end;
}

} // namespace

void TextEditor::SetText(std::string_view text)
{
    std::string kept(text);
    if (characterLimit > 0 && Utf8::Length(text) > characterLimit) {
        kept.resize(EndOfWholeClusters(text, FindBoundaries(text), 0, characterLimit));
    }
    Edit(std::move(kept), _caret);
    MoveTo(_caret);
}

void TextEditor::MoveTo(int offset, Selection selection)
{
    _caret = ToBoundary(offset, -1);
    if (selection == Selection::DROP) {
        _anchor = _caret;
    }
    _isFull = false;
}

void TextEditor::Step(int direction, Selection selection)
{
    if (HasSelection() && selection == Selection::DROP) {
        MoveTo(direction < 0 ? SelectionStart() : SelectionEnd());
    } else {
        MoveTo(ToBoundary(_caret + direction, direction), selection);
    }
}

void TextEditor::SelectAll()
{
    _anchor = 0;
    _caret = Count(_text);
}

void TextEditor::Insert(std::string_view text)
{
    if (_isFull && !HasSelection()) {
        return;
    }
    const int start = SelectionStart();
    std::string edited = _text;
    edited.replace(start, SelectionEnd() - start, text);
    int caret = start + Count(text);
    const bool overflows = characterLimit > 0 && Utf8::Length(edited) > characterLimit;
    if (overflows) {
        // The clusters that hold what was typed, with those before and after it that it joins.
        const std::vector<int> boundaries = FindBoundaries(edited);
        const int from = *std::prev(std::ranges::upper_bound(boundaries, start));
        const int to = *std::ranges::lower_bound(boundaries, caret);
        const int others = Utf8::Length(edited) - LengthBetween(edited, from, to);
        caret = EndOfWholeClusters(edited, boundaries, from, characterLimit - others);
        edited.erase(caret, to - caret);
    }
    Edit(std::move(edited), caret);
    _isFull = overflows;
}

void TextEditor::Erase(int direction)
{
    if (!HasSelection() && direction < 0) {
        _anchor = std::max(_caret - 1, 0);
        while (_anchor > 0 && ContinuesCharacter(_text[_anchor])) {
            --_anchor;
        }
    } else if (!HasSelection()) {
        _anchor = ToBoundary(_caret + 1, 1);
    }
    if (HasSelection()) {
        Insert("");
    }
}

/// The caret stands right behind the edit, even inside a cluster that the edit made.
void TextEditor::Edit(std::string text, int caret)
{
    _text = std::move(text);
    _boundaries = FindBoundaries(_text);
    _caret = std::clamp(caret, 0, Count(_text));
    _anchor = _caret;
    _isFull = false;
}

/// The boundary at `offset`, or else the nearest in `direction`.
int TextEditor::ToBoundary(int offset, int direction) const
{
    offset = std::clamp(offset, 0, Count(_text));
    if (direction < 0) {
        return *std::prev(std::ranges::upper_bound(_boundaries, offset));
    }
    return *std::ranges::lower_bound(_boundaries, offset);
}

} // namespace Engine
