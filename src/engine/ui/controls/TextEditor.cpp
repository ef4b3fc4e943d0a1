#include "engine/ui/controls/TextEditor.h"

#include "base/containers/Lists.h"
#include "base/text/Utf8.h"

namespace Engine {
namespace {

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

void TextEditor::SetText(std::string_view text)
{
    _text = characterLimit > 0 ? Utf8::Substring(text, 0, characterLimit) : std::string(text);
    MoveTo(_caret);
}

void TextEditor::MoveTo(int offset, Selection selection)
{
    _caret = ToBoundary(offset, -1);
    if (selection == Selection::DROP) {
        _anchor = _caret;
    }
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
    const int start = SelectionStart();
    _text.erase(start, SelectionEnd() - start);
    const int room = characterLimit > 0 ? std::max(characterLimit - Utf8::Length(_text), 0) : Count(text);
    const std::string accepted = Utf8::Substring(text, 0, room);
    _text.insert(start, accepted);
    MoveTo(start + Count(accepted));
}

void TextEditor::Erase(int direction)
{
    if (!HasSelection()) {
        Step(direction, Selection::EXTEND);
    }
    Insert("");
}

int TextEditor::ToBoundary(int offset, int direction) const
{
    offset = std::clamp(offset, 0, Count(_text));
    while (offset > 0 && offset < Count(_text) && ContinuesCharacter(_text[offset])) {
        offset += direction;
    }
    return offset;
}

} // namespace Engine
