#include "game/kit/toolkit/text/WholeTextPlace.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace Halberd {

void TextPlaceMove::Describe(TypeBuilder<TextPlaceMove>& type)
{
    type.Field("object", &TextPlaceMove::object).Required();
    type.Field("to", &TextPlaceMove::to).Required();
}

void WholeTextPlace::Describe(TypeBuilder<WholeTextPlace>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Field("moves", &Self::_moves).Required();
}

void WholeTextPlace::RememberHomes()
{
    for (const TextPlaceMove& move : _moves) {
        const RectTransform& rect = RectTransform::Of(*move.object);
        _homes.push_back({
            .parent = Handle(move.object->Parent()),
            .index = move.object->SiblingIndex(),
            .anchorMin = rect.AnchorMin(),
            .anchorMax = rect.AnchorMax(),
            .pivot = rect.Pivot(),
            .anchoredPosition = rect.AnchoredPosition(),
            .sizeDelta = rect.SizeDelta(),
        });
    }
}

void WholeTextPlace::OnEnable()
{
    Global<CanvasSystem>().laidOut.Add({this, &Self::OnLaidOut});
}

void WholeTextPlace::OnDisable()
{
    Global<CanvasSystem>().laidOut.Remove({this, &Self::OnLaidOut});
}

/// Judged once the frame has laid its canvases out, and before it fills their meshes, so that only the arrangement
/// that stays is ever drawn.
void WholeTextPlace::OnLaidOut()
{
    // The text is laid out at the canvas's scale, and so each shape of screen can hold it differently.
    const std::string seen = _text->SeenText();
    const float scale = _text->GetTransform().LossyScale().x;
    if (seen == _judged && scale == _judgedScale) {
        return;
    }
    _judged = seen;
    _judgedScale = scale;
    if (_homes.empty()) {
        RememberHomes();
    }
    if (_isAway) {
        MoveHome();
        Layout::Flush();
    }
    if (ReadsWholeWhereItStands()) {
        return;
    }
    MoveAway();
    Layout::Flush();
    // A text that reads no better there keeps the arrangement that the content gives it.
    if (!ReadsWholeWhereItStands()) {
        MoveHome();
        Layout::Flush();
    }
}

bool WholeTextPlace::ReadsWholeWhereItStands()
{
    return _text->GetLayout().GetFault() == TextLayout::Fault::NONE;
}

void WholeTextPlace::MoveHome()
{
    if (!_isAway) {
        return;
    }
    _isAway = false;
    // Each back at its place among its siblings, from the first, so that none moves one put back before it.
    std::vector<size_t> order(_moves.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return _homes[index].index; });
    for (const size_t index : order) {
        SceneObject& object = *_moves[index].object;
        const Home& home = _homes[index];
        object.SetParent(home.parent.Get(), Keep::LOCAL_PLACE);
        object.SetSiblingIndex(home.index);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors(home.anchorMin, home.anchorMax);
        rect.SetPivot(home.pivot);
        rect.SetSizeDelta(home.sizeDelta);
        rect.SetAnchoredPosition(home.anchoredPosition);
    }
    for (const TextPlaceMove& move : _moves) {
        move.to->SetActive(false);
    }
}

void WholeTextPlace::MoveAway()
{
    _isAway = true;
    for (const TextPlaceMove& move : _moves) {
        move.to->SetActive(true);
        move.object->SetParent(move.to.Get(), Keep::LOCAL_PLACE);
        if (!FindEnabled<LayoutGroup>(*move.to)) {
            RectTransform& rect = RectTransform::Of(*move.object);
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
        }
    }
}

} // namespace Halberd
