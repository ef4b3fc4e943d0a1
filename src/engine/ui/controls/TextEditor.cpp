#include "engine/ui/controls/TextEditor.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The byte offsets at which the clusters of the text from `first` up to `end` start, as if it began at `first`.
std::vector<int> FindBoundaries(std::string_view text, int first, int end)
{
    std::vector<int> offsets;
    std::u32string characters;
    for (std::size_t offset = first; offset < static_cast<std::size_t>(end);) {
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
    std::string_view kept = text;
    if (characterLimit > 0 && Utf8::Length(text) > characterLimit) {
        std::vector<int> boundaries = FindBoundaries(text, 0, Count(text));
        boundaries.push_back(Count(text));
        kept = text.substr(0, EndOfWholeClusters(text, boundaries, 0, characterLimit));
    }
    Replace(0, Count(_text), kept);
    PlaceAfterEdit(_caret);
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

void TextEditor::Step(const TextLayout& layout, int direction, Selection selection)
{
    if (selection == Selection::EXTEND) {
        const bool isForward = (direction > 0) != layout.ReadsRightToLeftAt(_caret);
        MoveTo(isForward ? ToBoundary(_caret + 1, 1) : ToBoundary(_caret - 1, -1), selection);
    } else if (HasSelection()) {
        const bool isOnOneLine = layout.LineOfCaret(SelectionStart()) == layout.LineOfCaret(SelectionEnd());
        const bool isStartLeft = !isOnOneLine || layout.CaretAt(SelectionStart()).x <= layout.CaretAt(SelectionEnd()).x;
        MoveTo(isStartLeft == (direction < 0) ? SelectionStart() : SelectionEnd());
    } else {
        MoveTo(layout.OffsetBeside(_caret, direction));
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
    Replace(start, SelectionEnd(), text);
    int caret = start + Count(text);
    const bool overflows = characterLimit > 0 && _length > characterLimit;
    if (overflows) {
        // The clusters that hold what was typed, with those before and after it that it joins.
        const int from = *std::prev(std::ranges::upper_bound(_boundaries, start));
        const int to = *std::ranges::lower_bound(_boundaries, caret);
        const int others = _length - LengthBetween(_text, from, to);
        caret = EndOfWholeClusters(_text, _boundaries, from, characterLimit - others);
        Replace(caret, to, "");
    }
    PlaceAfterEdit(caret);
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

/// The clusters are found again around the edit only. Whether a cluster starts before a character depends on that
/// character and those before it back to the start of the cluster before (a joiner between two emoji, the regional
/// indicators of a flag): the rules of Unicode's clusters look no further. So the clusters before the one in which the
/// edit starts stay, and the breaker walks from its start until a boundary behind the edit that the text had already;
/// from there on, the text's clusters are those it had.
void TextEditor::Replace(int begin, int end, std::string_view text)
{
    const int shift = Count(text) - (end - begin);
    _length += Utf8::Length(text) - LengthBetween(_text, begin, end);
    _text.replace(begin, end - begin, text);

    const auto firstWalked = begin == 0 ? _boundaries.begin() : std::prev(std::ranges::lower_bound(_boundaries, begin));
    const auto firstAfter = std::ranges::upper_bound(_boundaries, end);
    const int from = *firstWalked;
    const int editEnd = begin + Count(text);
    std::vector<int> walked;
    auto kept = firstAfter;
    const std::ptrdiff_t clustersAfter = std::distance(firstAfter, _boundaries.end());
    for (std::ptrdiff_t clusters = 2;; clusters *= 2) {
        const auto stop = clustersAfter > clusters ? firstAfter + clusters : std::prev(_boundaries.end());
        walked = FindBoundaries(_text, from, *stop + shift);
        // A boundary that both texts have, with the character after it walked.
        const auto agrees = [&](int offset) {
            return offset >= editEnd && std::ranges::binary_search(firstAfter, _boundaries.end(), offset - shift);
        };
        const auto common = std::ranges::find_if(walked, agrees);
        if (common != walked.end()) {
            kept = std::ranges::lower_bound(firstAfter, _boundaries.end(), *common - shift);
            walked.erase(common, walked.end());
            break;
        }
        if (stop == std::prev(_boundaries.end())) {
            kept = stop;
            break;
        }
    }
    const std::ptrdiff_t first = std::distance(_boundaries.begin(), firstWalked);
    _boundaries.erase(firstWalked, kept);
    _boundaries.insert(_boundaries.begin() + first, walked.begin(), walked.end());
    for (std::size_t index = first + walked.size(); index < _boundaries.size(); ++index) {
        _boundaries[index] += shift;
    }
}

/// The caret stands right behind the edit, even inside a cluster that the edit made.
void TextEditor::PlaceAfterEdit(int caret)
{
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
