/*
 * Builds a row of toggles from a template and keeps one of them selected. Each InitLineToggle
 * overload ends in the first one, which settles the container and group, matches the number of
 * toggles, spaces them, wires them and only then selects. A toggle that turns on comes back
 * through OnToggleChanged, which turns the others off, stores the index and raises the signal.
 * Apart from that, the widget watches the focus each frame and gives it back to a toggle that lost
 * it to nothing.
 */
#include "game/kit/toolkit/toggles/LineToggleWidget.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/kit/toolkit/toggles/LineToggle.h"

#include <fmt/format.h>

namespace Halberd {

void LineToggleWidget::Describe(TypeBuilder<LineToggleWidget>& type)
{
    type.Field("toggleTemplate", &Self::_toggleTemplate).Required();
    type.Field("toggleGroup", &Self::_toggleGroup);
    type.Field("container", &Self::_container);
    type.Field("orderingMode", &Self::_orderingMode);
    type.Field("textOption", &Self::_textOption);
    type.Field("forceLabelUpperCase", &Self::_forceLabelUpperCase);
}

void LineToggleWidget::InitLineToggle(int togglesCount, const Labels& labels, LineToggleMode mode,
                                      LineToggleText textOption, int currentSelectedIndex)
{
    if (!_container) {
        _container = &GetRectTransform();
    }
    if (!_toggleGroup) {
        _toggleGroup = &Owner().GetOrAddComponent<ToggleGroup>();
    }
    _orderingMode = mode;
    _textOption = textOption;

    while (Count(_toggles) < togglesCount) {
        AddToggle();
    }
    // The floor of 0 matters for a negative count: with -1 the test would still hold on an empty
    // list, and the loop would try to remove a toggle that isn't there.
    while (Count(_toggles) > std::max(togglesCount, 0)) {
        RemoveAt(_toggles, Count(_toggles) - 1)->Owner().DestroyNow();
    }
    UpdateSpacing();
    WireToggles(labels);
    // Selection comes last because turning a toggle on can call OnToggleChanged, which needs the
    // handler and the index that WireToggles has just set.
    SelectToggle(currentSelectedIndex);
}

void LineToggleWidget::InitLineToggle(int togglesCount, LineToggleMode mode, int currentSelectedIndex)
{
    InitLineToggle(togglesCount, {}, mode, LineToggleText::None, currentSelectedIndex);
}

void LineToggleWidget::InitLineToggle(const Labels& labels, LineToggleMode mode, LineToggleText textOption,
                                      int currentSelectedIndex)
{
    InitLineToggle(Count(labels), labels, mode, textOption, currentSelectedIndex);
}

void LineToggleWidget::RefreshLineToggle(const Labels& labels)
{
    InitLineToggle(labels, _orderingMode, _textOption, _selectedToggleIndex);
}

void LineToggleWidget::RefreshLineToggle(int togglesCount)
{
    InitLineToggle(togglesCount, _orderingMode, _selectedToggleIndex);
}

void LineToggleWidget::SelectToggle(int index)
{
    if (!HasIndex(_toggles, index)) {
        return;
    }
    LineToggle& toggle = *_toggles[index];
    toggle.Select();
    // The index and the focused object are also set below, so they hold even if the toggle was on
    // already and reports no change.
    toggle.SetOn(true);
    _selectedToggleIndex = index;
    _uiSelectedObject = &toggle.Owner();
}

void LineToggleWidget::OnEnable()
{
    SelectToggle(_selectedToggleIndex);
    UpdateSpacing();
}

// Follows the focus while something has it. Once nothing does, the last holder gets it back if it
// has a LineToggle.
void LineToggleWidget::OnUpdate()
{
    EventSystem& events = Global<EventSystem>();
    if (SceneObject* selected = events.Selected()) {
        _uiSelectedObject = selected;
    } else if (_uiSelectedObject && _uiSelectedObject->GetComponent<LineToggle>()) {
        // Anything else is left to lose the focus, or a text field beside the row could never be left.
        events.Select(_uiSelectedObject.Get());
    }
}

void LineToggleWidget::UpdateSpacing() const
{
    const float count = static_cast<float>(_toggles.size());
    // A single toggle has no gap, and the division below would be by zero. Before the first
    // InitLineToggle the list is empty, so calls from OnEnable and OnRectChanged also leave here,
    // ahead of any use of a container that may still be unset.
    if (count < 2) {
        return;
    }
    const float toggleWidth = _toggleTemplate->Root().RequireComponent<LayoutElement>().PreferredWidth();
    // Shares the leftover width among the gaps: 3 toggles of 20 in a container of 500 leave 440
    // for 2 gaps, so 220 each. Toggles wider than the container in total give a negative spacing,
    // and overlap.
    const float spacing = (_container->Size().x - count * toggleWidth) / (count - 1);
    _container->Owner().RequireComponent<LinearLayoutGroup>().SetSpacing(spacing);
}

void LineToggleWidget::AddToggle()
{
    // NextPosition gives -1 in Queue mode when the fixed child is alone, so the clamp turns that
    // into the first place.
    const int position = Math::Clamp(NextPosition(), 0, Count(_toggles));
    SceneObject& toggle = Instantiate(*_toggleTemplate, &_container->Owner());
    toggle.SetName(toggle.Name() + fmt::format("_{}", _toggles.size()));
    // The fixed child holds sibling index 0, so list position 0 is sibling 1. Both orders must
    // agree, because labels and indices follow the list.
    toggle.SetSiblingIndex(position + 1);
    InsertAt(_toggles, position, &toggle.RequireComponent<LineToggle>());
}

int LineToggleWidget::NextPosition() const
{
    const int children = _container->Owner().ChildCount();
    if (_orderingMode == LineToggleMode::Stack) {
        return 0;
    }
    // Counts the fixed child too. In Insert mode with one toggle there are 2 children, giving 1,
    // after it; with two toggles there are 3, giving 1 again, between them.
    return _orderingMode == LineToggleMode::Insert && children <= 2 ? children - 1 : children - 2;
}

void LineToggleWidget::WireToggles(const Labels& labels)
{
    for (int index = 0; index < Count(_toggles); ++index) {
        const Handle<LineToggle> toggle = _toggles[index];
        toggle->SetGroup(_toggleGroup);
        // Toggles are reused from one init to the next, so without this each init would add
        // another handler and one change would be reported several times. It drops listeners added
        // elsewhere as well.
        toggle->valueChanged.Clear();
        toggle->valueChanged.Add({this, [this, toggle](bool isOn) { OnToggleChanged(*toggle, isOn); }});
        const std::string label = LabelOf(index, labels);
        toggle->SetToggleProperties(_forceLabelUpperCase ? Unicode::ToUpper(label) : label, index, true);
    }
}

std::string LineToggleWidget::LabelOf(int index, const Labels& labels) const
{
    if (_textOption == LineToggleText::None || !HasIndex(labels, index)) {
        return {};
    }
    // Under Limits, a row of 5 labels only indices 0 and 4. A list shorter than the row leaves the
    // remaining toggles without a label.
    const bool isLimit = index == 0 || index == Count(_toggles) - 1;
    return _textOption == LineToggleText::All || isLimit ? labels[index] : std::string();
}

void LineToggleWidget::OnToggleChanged(const LineToggle& toggle, bool isOn)
{
    // SetOn(false) below can bring the other toggles back into this handler, where they stop, so
    // turning one on raises the signal once.
    if (!isOn) {
        return;
    }
    // Inactive toggles are outside the group.
    for (const Handle<LineToggle>& other : _toggles) {
        if (other != &toggle) {
            other->SetOn(false);
        }
    }
    _selectedToggleIndex = toggle.Index();
    _uiSelectedObject = &toggle.Owner();
    onValueChanged.Execute(_selectedToggleIndex);
}

} // namespace Halberd
