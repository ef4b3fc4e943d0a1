#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TextEditor.h"

namespace Engine {

class CaretGraphic;
class Text;
struct KeyStroke;

/// Lets the player type a text, while it is the selection. The Text that shows it should fill a parent with a RectMask:
/// it is moved about in there to keep the caret in view.
class InputField : public Selectable, public DragHandler
{
    DECLARE_TYPE(InputField, Selectable);

public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return _editor.GetText(); }
    /// Raises `valueChanged` when the text is a new one, also from within that event.
    void SetText(std::string text);

    /// In characters; 0 for none.
    int CharacterLimit() const { return _editor.characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return _isFocused; }
    /// Starts editing, with the caret at the end.
    void Activate();
    void Deactivate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override { Deactivate(); }

    UIEvent<const std::string&> valueChanged;
    /// Raised when editing ends, by Enter or otherwise.
    UIEvent<const std::string&> editEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    void Focus();
    void Apply(const KeyStroke& stroke);
    void ApplyKey(const KeyStroke& stroke);
    void ApplyShortcut(const KeyStroke& stroke);
    void MoveByLine(int direction, TextEditor::Selection selection);
    void MoveCaretTo(const PointerEvent& event, TextEditor::Selection selection);
    std::string Acceptable(std::string_view text) const;

    void ShowText();
    void ScrollTo(const Rect& caret);
    void ShowCaret();

    TextEditor _editor;
    Handle<Text> _label;
    /// Enabled while the text is empty.
    Handle<Graphic> _placeholder;
    bool _isMultiLine = false;
    Color _selectionColor{0.2f, 0.8f, 1, 0.35f};

    bool _isFocused = false;
    float _blinkStart = 0;
    Vector2 _scroll;
    Handle<CaretGraphic> _caret;
};

} // namespace Engine
