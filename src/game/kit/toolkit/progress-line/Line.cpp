#include "game/kit/toolkit/progress-line/Line.h"

#include "base/tasks/Waits.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"

namespace Halberd::ProgressLine {

void AbstractLine::Describe(TypeBuilder<AbstractLine>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("scrollViewContent", &Self::_scrollViewContent).Required();
    type.Field("scrollViewContentSizeExtension", &Self::_scrollViewContentSizeExtension);
    type.Field("direction", &Self::_direction);
    type.Field("canvas", &Self::_canvas).Required();
    type.Field("scroll", &Self::_scroll).Required();
}

void AbstractLine::Initialize()
{
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _lastAddedItem = _root;
    InitPools(_scrollViewContent->Owner());
}

void AbstractLine::Connect(ConnectableBehaviour& node)
{
    Initialize();
    _lastAddedItem->Connect(node, Opposite(_direction));
    _lastAddedItem = &node;
    if (!_recalculatingRoutine) {
        _recalculatingRoutine = GetRoutiner().StartRoutine(RecalculateContentSizeAfterFrame());
    }
}

ScrollView& AbstractLine::Scroll() const
{
    return *_scroll;
}

bool AbstractLine::TryFocus()
{
    if (!focusedObject) {
        return false;
    }
    _scroll->SetHorizontalNormalizedPosition(0);

    const float viewWidth = _scroll->Viewport().Size().x;
    const float hiddenWidth = _scrollViewContent->Size().x - viewWidth;
    const float offset =
        focusedObject->Root().AnchoredPosition().x - _scrollViewContent->AnchoredPosition().x - viewWidth / 2;
    if (offset > 0 && hiddenWidth > 0) {
        _scroll->SetHorizontalNormalizedPosition(Math::Clamp01(offset / hiddenWidth));
    }
    return true;
}

void AbstractLine::Clear()
{
    for (Items* items : {&_activeNodes, &_activeLines}) {
        for (const Handle<ConnectableBehaviour>& item : *items) {
            item->DisconnectAll();
        }
        items->clear();
    }
    _lastAddedItem = _root;
    focusedObject.Reset();
}

Task<> AbstractLine::RecalculateContentSizeAfterFrame()
{
    co_await NextFrame();
    RecalculateContentSize();
    TryFocus();
}

void AbstractLine::RecalculateContentSize()
{
    const Vector3 scale = _canvas->GetTransform().LocalScale();
    Vector2 size = _scrollViewContent->SizeDelta();
    if (const std::optional<float> width = Extent(Side::Left, Side::Right, 0)) {
        size.x = *width / scale.x + _scrollViewContentSizeExtension.x;
    }
    if (const std::optional<float> height = Extent(Side::Bottom, Side::Top, 1)) {
        size.y = *height / scale.y + _scrollViewContentSizeExtension.y;
    }
    _scrollViewContent->SetSizeDelta(size);
}

std::optional<float> AbstractLine::Extent(Side low, Side high, int axis) const
{
    float min = std::numeric_limits<float>::max();
    float max = Math::LOWEST_FLOAT;
    for (const Items* items : {&_activeNodes, &_activeLines}) {
        for (const Handle<ConnectableBehaviour>& item : *items) {
            if (const Handle<Connector> connector = item->FindConnector(low)) {
                min = std::min(min, connector->pivot->transform.Position()[axis]);
            }
            if (const Handle<Connector> connector = item->FindConnector(high)) {
                max = std::max(max, connector->pivot->transform.Position()[axis]);
            }
        }
    }
    return max >= min ? std::optional(max - min) : std::nullopt;
}

} // namespace Halberd::ProgressLine
