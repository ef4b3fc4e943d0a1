#include "engine/ui/controls/Dropdown.h"

#include "base/containers/Lists.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;

void RaiseTo(int sortingOrder, SceneObject& object)
{
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.sortingOrder = sortingOrder;
}

/// How far down the list an option's top and bottom stand.
std::pair<float, float> RowSpan(RectTransform& items, int index)
{
    const Rect content = items.LocalRect();
    SceneObject& option = *items.Owner().Find(fmt::format("Option{}", index));
    const Rect row = RectTransform::Of(option).BoundsIn(items.Owner().transform);
    return {content.YMax() - row.YMax(), content.YMax() - row.y};
}

/// Mirrors a rectangle's place about the middle of its parent.
void FlipVertically(RectTransform& rect)
{
    const auto flipped = [](Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y); };
    const Vector2 min = With(rect.AnchorMin(), Axis::VERTICAL, 1 - rect.AnchorMax().y);
    const Vector2 max = With(rect.AnchorMax(), Axis::VERTICAL, 1 - rect.AnchorMin().y);
    rect.SetAnchors(min, max);
    rect.SetPivot(flipped(rect.Pivot()));
    rect.SetAnchoredPosition(rect.AnchoredPosition() * Vector2(1, -1));
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    type.Property("options", &Dropdown::Options, &Dropdown::SetOptions);
    type.Property("value", &Dropdown::Value, &Dropdown::SetValue);
    type.Field("caption", &Dropdown::_caption).Required();
    type.Field("list", &Dropdown::_list).Required();
    UIEvent<int>::DescribeAs(type, "valueChanged", &Dropdown::valueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Hide();
    _options = std::move(options);
    _value = Clamped(_value);
    ShowCaption();
}

void Dropdown::AddOption(std::string option)
{
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int value)
{
    const int previous = std::exchange(_value, Clamped(value));
    if (_value != previous) {
        ShowCaption();
        valueChanged.Raise(_value);
    }
}

void Dropdown::Show()
{
    if (IsOpen() || !IsActiveAndEnabled() || !GetCanvas()) {
        return;
    }
    Canvas& root = GetCanvas()->Root();
    RectTransform& list = Instantiate(*_list, _list->Owner().Parent());
    _openList = &list.Owner();
    _openList->SetName("OpenList");
    RaiseTo(LIST_SORTING_ORDER, *_openList);
    AddBlocker(root);

    const Handle<Toggle> item = _openList->GetComponentInChildren<Toggle>(Inactive::INCLUDE);
    RectTransform& items = AddItems(*item);
    _openList->SetActive(true);
    FitList(list, items, root);
}

void Dropdown::Hide()
{
    for (const Handle<SceneObject>& object : {std::exchange(_openList, nullptr), std::exchange(_blocker, nullptr)}) {
        if (object) {
            object->SetActive(false);
            object->Destroy();
        }
    }
}

void Dropdown::OnPointerClick(const PointerEvent& event)
{
    // A click on the open list's own background comes here too.
    if (IsInteractable()) {
        Show();
    }
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

int Dropdown::Clamped(int value) const
{
    return Math::Clamp(value, 0, std::max(Count(_options) - 1, 0));
}

void Dropdown::ShowCaption() const
{
    if (_caption) {
        _caption->SetText(_options.empty() ? "" : _options[_value]);
    }
}

/// An unseen sheet between the list and everything else, which closes the list.
void Dropdown::AddBlocker(Canvas& root)
{
    _blocker = &SceneObject::Create("DropdownBlocker", &root.Owner());
    RaiseTo(LIST_SORTING_ORDER - 1, *_blocker);
    _blocker->AddComponent<Image>().SetFillAmount(0);
    _blocker->AddComponent<Button>().clicked.Add({this, &Dropdown::Hide});
}

/// Replaces the model item by one for each option, and returns their parent.
RectTransform& Dropdown::AddItems(Toggle& model)
{
    SceneObject& parent = *model.Owner().Parent();
    for (int index = 0; index < Count(_options); ++index) {
        Toggle& item = Instantiate(model, &parent);
        item.Owner().SetName(fmt::format("Option{}", index));
        Handle(item.Owner().GetComponentInChildren<Text>())->SetText(_options[index]);
        item.SetOn(index == _value);
        item.valueChanged.Add({this, [this, index](bool) {
                                   Hide();
                                   SetValue(index);
                               }});
    }
    model.Owner().DestroyNow();
    return RectTransform::Of(parent);
}

void Dropdown::FitList(RectTransform& list, RectTransform& items, Canvas& root) const
{
    Layout::RebuildNow(items);
    const float spare = items.Parent()->Size().y - items.Size().y;
    if (spare > 0 && &items != &list) {
        list.SetSize(Axis::VERTICAL, list.Size().y - spare);
    }
    if (list.BoundsIn(root.GetTransform()).y < root.GetRectTransform().LocalRect().y) {
        FlipVertically(list);
    }
    if (ScrollView* scroll = list.Owner().GetComponentInChildren<ScrollView>()) {
        ScrollToValue(*scroll, items);
    }
}

/// Scrolls only as far as the chosen option needs to show whole, and then brings it to the top, so that the list
/// never opens on half an option. Near the end, where the list cannot scroll that far, it stops where an option
/// begins, as long as the chosen one still shows whole; only the very end may leave one cut at the top.
void Dropdown::ScrollToValue(ScrollView& scroll, RectTransform& items) const
{
    const float viewport = scroll.Viewport().Size().y;
    const float range = items.Size().y - viewport;
    if (range <= 0 || !items.Owner().Find(fmt::format("Option{}", _value))) {
        return;
    }
    const auto [rowTop, rowBottom] = RowSpan(items, _value);
    float offset = rowBottom > viewport ? std::min(rowTop, range) : 0;
    for (int index = _value - 1; offset == range && index >= 0; --index) {
        const float top = RowSpan(items, index).first;
        if (top <= range && rowBottom - top <= viewport) {
            offset = top;
        }
    }
    scroll.SetVerticalNormalizedPosition(1 - offset / range);
}

} // namespace Engine
