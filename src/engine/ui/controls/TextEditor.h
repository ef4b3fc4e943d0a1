#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>

namespace Engine {

/// A text with a caret and a selection. Places are byte offsets, and always lie between whole characters.
class TextEditor
{
public:
    enum class Selection
    {
        DROP,
        EXTEND
    };

    const std::string& GetText() const { return _text; }
    /// The caret stays where it is, as far as the new text allows.
    void SetText(std::string_view text);

    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    void MoveTo(int offset, Selection selection = Selection::DROP);
    /// `direction` is -1 or 1. Dropping a selection stops at its edge.
    void Step(int direction, Selection selection);
    void SelectAll();

    /// Replaces the selection, with as much as the limit allows.
    void Insert(std::string_view text);
    /// Removes the selection, or else the character on one side of the caret.
    void Erase(int direction);

    /// In characters; 0 for none.
    int characterLimit = 0;

private:
    int ToBoundary(int offset, int direction) const;

    std::string _text;
    int _caret = 0;
    /// The end of the selection that stays.
    int _anchor = 0;
};

} // namespace Engine
