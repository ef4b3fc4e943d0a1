/*
 * Edits a text by key strokes and pointer, and draws it through a label with a caret. The editor
 * holds the text and the selection; the label shows a copy, and its layout turns offsets into
 * places and back. Strokes are applied in the update while the field is focused, after which the
 * caret is drawn and scrolled into view. A changed text goes to the label before valueChanged is
 * raised, and losing focus raises editEnded.
 */
#include "engine/ui/controls/InputField.h"

#include "base/containers/Lists.h"
#include "base/text/Utf8.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/controls/CaretGraphic.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Text.h"

namespace Engine {
namespace {

using Selection = TextEditor::Selection;

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 1;

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type)
{
    type.Field("multiLine", &InputField::_isMultiLine);
    type.Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
    // Setting the text filters it by multiLine, so line breaks survive only where that was set
    // before.
    type.Property("text", &InputField::GetText, &InputField::SetText);
    type.Field("label", &InputField::_label).Required();
    type.Field("placeholder", &InputField::_placeholder);
    type.Field("selectionColor", &InputField::_selectionColor);
    UIEvent<const std::string&>::DescribeAs(type, "valueChanged", &InputField::valueChanged);
    UIEvent<const std::string&>::DescribeAs(type, "editEnded", &InputField::editEnded);
}

void InputField::SetText(std::string text)
{
    // A copy, since GetText refers to the editor's own string. Text that differs only by
    // characters that Acceptable drops raises no event.
    const std::string previous = GetText();
    if (text == previous) {
        return;
    }
    _editor.SetText(Acceptable(text));
    ShowText();
    if (GetText() != previous) {
        // Listeners get a copy, so one that sets the text again does not change the argument under
        // the others.
        valueChanged.Raise(std::string(GetText()));
    }
}

void InputField::SetCharacterLimit(int limit)
{
    const std::string previous = GetText();
    _editor.characterLimit = limit;
    _editor.SetText(previous);
    if (GetText() != previous) {
        ShowText();
        valueChanged.Raise(std::string(GetText()));
    }
}

void InputField::Activate()
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        Select();
        // Covers a field that is still selected after Enter or Escape ended its editing. Focus
        // does nothing if selecting has already called it.
        Focus();
    }
}

void InputField::Deactivate()
{
    // The flag falls first: ShowText then hides the caret and scrolls back to the start, and a
    // listener of editEnded that calls this again does not raise the event twice.
    if (std::exchange(_isFocused, false)) {
        ShowText();
        editEnded.Raise(std::string(GetText()));
    }
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    Activate();
    // Has to follow Activate, which puts the caret at the end and without which an unfocused field
    // ignores the move.
    MoveCaretTo(event, Selection::DROP);
}

void InputField::OnDrag(const PointerEvent& event)
{
    MoveCaretTo(event, Selection::EXTEND);
}

void InputField::OnSelect()
{
    if (IsInteractable()) {
        Focus();
    }
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // What the player types is never markup, and shows as typed: in capitals, the two bytes of a dotless "ı" would
    // show as the one of "I", and the arrows would step by the offsets of a text that the editor does not hold.
    TextSettings settings = _label->Settings();
    settings.richText = false;
    settings.textCase = TextCase::AS_WRITTEN;
    settings.bestFit = false;
    // One long line scrolls sideways, wrapped lines scroll up and down; ScrollTo keeps the caret
    // in view along the same axis.
    settings.horizontalOverflow = _isMultiLine ? HorizontalWrapMode::WRAP : HorizontalWrapMode::OVERFLOW;
    settings.verticalOverflow = VerticalWrapMode::OVERFLOW;
    _label->SetSettings(settings);
    ShowText();
}

void InputField::OnDisable()
{
    Deactivate();
    Selectable::OnDisable();
}

void InputField::OnUpdate()
{
    if (_isFocused && !IsInteractable()) {
        Deactivate();
    }
    for (const KeyStroke& stroke : Global<Input>().KeyStrokes()) {
        // Asked for each stroke, because Enter, Escape or a listener can end editing midway; the
        // strokes after that are dropped.
        if (_isFocused) {
            Apply(stroke);
        }
    }
    if (_isFocused) {
        ShowCaret();
    }
}

void InputField::Focus()
{
    if (!std::exchange(_isFocused, true)) {
        _editor.MoveTo(Count(GetText()));
        _blinkStart = Time::UnscaledNow();
    }
}

void InputField::Apply(const KeyStroke& stroke)
{
    const std::string previous = GetText();
    if (!stroke.text.empty()) {
        _editor.Insert(Acceptable(stroke.text));
    } else if (stroke.withControl) {
        ApplyShortcut(stroke);
    } else {
        ApplyKey(stroke);
    }
    _blinkStart = Time::UnscaledNow();
    if (GetText() != previous) {
        ShowText();
        valueChanged.Raise(std::string(GetText()));
    }
}

void InputField::ApplyKey(const KeyStroke& stroke)
{
    const Selection selection = stroke.withShift ? Selection::EXTEND : Selection::DROP;
    switch (stroke.key) {
    case Key::BACKSPACE:
        return _editor.Erase(-1);
    case Key::DELETE:
        return _editor.Erase(1);
    case Key::LEFT:
        return _editor.Step(_label->GetLayout(), -1, selection);
    case Key::RIGHT:
        return _editor.Step(_label->GetLayout(), 1, selection);
    case Key::UP:
        return MoveByLine(-1, selection);
    case Key::DOWN:
        return MoveByLine(1, selection);
    case Key::HOME:
        // Home and End go to the ends of the whole text, also in a field of several lines.
        return _editor.MoveTo(0, selection);
    case Key::END:
        return _editor.MoveTo(Count(GetText()), selection);
    case Key::ENTER:
        return _isMultiLine ? _editor.Insert("\n") : Deactivate();
    case Key::ESCAPE:
        // Keeps what was typed; the earlier text is not restored.
        return Deactivate();
    default:
        return;
    }
}

void InputField::ApplyShortcut(const KeyStroke& stroke)
{
    if (stroke.key == Key::A) {
        _editor.SelectAll();
    } else if (stroke.key == Key::V) {
        _editor.Insert(Acceptable(Global<Clipboard>().Text()));
    } else if ((stroke.key == Key::C || stroke.key == Key::X) && _editor.HasSelection()) {
        Global<Clipboard>().SetText(_editor.SelectedText());
        if (stroke.key == Key::X) {
            // Inserting nothing over the selection removes it, which makes a copy into a cut.
            _editor.Insert("");
        }
    }
}

void InputField::MoveByLine(int direction, Selection selection)
{
    const TextLayout& layout = _label->GetLayout();
    const Rect caret = layout.CaretAt(_editor.Caret());
    const float lineStep = caret.height * _label->LineSpacing();
    // Offsets are found by place, with y growing upwards: for a caret 20 high and a line spacing
    // of 1.2, direction -1 looks 24 above the caret's middle.
    _editor.MoveTo(layout.OffsetAt(caret.Center() - Vector2(0, lineStep * direction)), selection);
}

void InputField::MoveCaretTo(const PointerEvent& event, Selection selection)
{
    const auto point = _label->GetRectTransform().ScreenToLocal(event.position, event.pressHit.camera.Get());
    if (_isFocused && point) {
        _editor.MoveTo(_label->GetLayout().OffsetAt(*point), selection);
        _blinkStart = Time::UnscaledNow();
    }
}

/// The text without its control characters. Only a field of several lines keeps line breaks.
std::string InputField::Acceptable(std::string_view text) const
{
    std::string accepted;
    for (const char32_t character : Utf8::Decode(text)) {
        // Tabs and carriage returns go too: "a\r\nb" becomes "a\nb" with several lines and "ab"
        // with one.
        if (character >= U' ' || (character == U'\n' && _isMultiLine)) {
            Utf8::Append(accepted, character);
        }
    }
    return accepted;
}

void InputField::ShowText()
{
    // The text can be set before the label is usable; OnEnable shows it later.
    if (!IsCreated() || !_label) {
        return;
    }
    _label->SetText(GetText());
    if (_placeholder) {
        _placeholder->SetEnabled(GetText().empty());
    }
    // While the field is focused, ShowCaret does this part in the update.
    if (!_isFocused && _caret) {
        _caret->SetBoxes({});
        ScrollTo(_label->GetLayout().CaretAt(0));
    }
}

/// Moves the label as little as brings the caret into view, and leaves no room unused behind the text.
void InputField::ScrollTo(const Rect& caret)
{
    RectTransform& rect = _label->GetRectTransform();
    const Rect& view = rect.LocalRect();
    const Rect end = _label->GetLayout().CaretAt(Count(GetText()));
    // The scroll at which the text's end just meets the view's edge, or 0 if the text fits. With
    // the view's right edge at 100 and the end at 150, x is 98 - 150 = -52, so an old scroll of
    // -80 left by a longer text comes back to -52.
    const Vector2 furthest(std::min(view.XMax() - CARET_WIDTH - end.x, 0.0f), std::max(view.y - end.y, 0.0f));

    Vector2 scroll(std::max(_scroll.x, furthest.x), std::min(_scroll.y, furthest.y));
    if (_isMultiLine) {
        scroll.y = Math::Clamp(scroll.y, view.y - caret.y, view.YMax() - caret.YMax());
    } else {
        // For a view from 0 to 100 and a caret at 20, the scroll must lie in -20 to 78, so -52
        // becomes -20.
        scroll.x = Math::Clamp(scroll.x, view.x - caret.x, view.XMax() - CARET_WIDTH - caret.x);
    }
    // Adds only the difference, so the position that the label had before any scrolling is kept.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + scroll - _scroll);
    _scroll = scroll;
}

void InputField::ShowCaret()
{
    if (!_caret) {
        _caret = &SceneObject::Create("Caret", &_label->Owner()).AddComponent<CaretGraphic>();
        _caret->raycastTarget = false;
        // With the label's pivot, the boxes can be used in the label's space as they are. As its
        // child, the caret scrolls along.
        _caret->GetRectTransform().SetPivot(_label->GetRectTransform().Pivot());
    }
    const TextLayout& layout = _label->GetLayout();
    const Rect caret = layout.CaretAt(_editor.Caret());
    // Lit for the first half of each period: 0.3 seconds after the last stroke it shows, at 0.7 it
    // does not. Restarting the blink keeps it visible during typing.
    const bool isLit = Math::Repeat(Time::UnscaledNow() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (_editor.HasSelection()) {
        _caret->SetColor(_selectionColor);
        _caret->SetBoxes(layout.BoxesOf(_editor.SelectionStart(), _editor.SelectionEnd()));
    } else {
        _caret->SetColor(isLit ? _label->GetColor() : Color::CLEAR);
        _caret->SetBoxes({{caret.x, caret.y, CARET_WIDTH, caret.height}});
    }
    ScrollTo(caret);
}

} // namespace Engine
