/*
 * Turns presses of an icon's button into requests to the tooltip service, and listens to the
 * service's signals to learn when a tooltip shows or hides. A press sends the item id and the
 * render mode of the icon's canvas, a release hides. While a tooltip shows, the per-frame update
 * has it placed again whenever the icon rests.
 */
#include "game/ui/info-tooltips/InfoToolTipView.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/ui/info-tooltips/IItemId.h"
#include "game/ui/info-tooltips/InfoToolTipService.h"

namespace Halberd {
namespace {

/// Below this squared distance in a frame, the icon counts as still.
constexpr float STILL_DISTANCE_SQUARED = 0.000001f;

} // namespace

void InfoToolTipView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _infoToolTipService = GetTesselService<InfoToolTipService>();
    _button = GetComponent<AbstractButton>();
    // The first component that implements IItemId supplies the id; without one, OnPress asks for
    // id 0.
    for (const Ref<Component>& component : Owner().Components()) {
        if (auto* itemId = dynamic_cast<IItemId*>(component.Get())) {
            _widget = itemId;
            break;
        }
    }
    if (_button) {
        _button->onPress.Add({this, &Self::OnPress});
    }
    // The canvas may not be found yet; OnPress then tries again, as _renderModeInitialized stays
    // false.
    FindCanvas();
    if (_infoToolTipService) {
        _infoToolTipService->OnTooltipDisplay.Bind({this, &Self::ToolTipDisplayed});
        _infoToolTipService->OnTooltipHide.Bind({this, &Self::ToolTipHidden});
    }
}

void InfoToolTipView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_button) {
        _button->onPress.RemoveAll(this);
    }
    if (const Ref<InfoToolTipService> service = _infoToolTipService.Lock()) {
        service->OnTooltipDisplay.UnbindAll(this);
        service->OnTooltipHide.UnbindAll(this);
    }
}

/// The canvas of the button's image, or of the button's own graphic.
void InfoToolTipView::FindCanvas()
{
    if (!_button) {
        return;
    }
    Graphic* graphic = _button->GetImage();
    if (!graphic) {
        graphic = _button->GetComponent<Graphic>();
    }
    Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr;
    if (canvas) {
        _canvas = canvas;
        _renderModeInitialized = true;
    }
}

void InfoToolTipView::OnPress(bool pressed)
{
    if (!_infoToolTipService) {
        return;
    }
    if (!pressed) {
        _infoToolTipService->HideInfoToolTip();
        return;
    }
    if (!_renderModeInitialized) {
        FindCanvas();
    }
    // Only the canvas is kept. Its mode is read at the press, so a later change of mode is
    // followed.
    const CanvasRenderMode renderMode = _canvas ? _canvas->Root().renderMode : CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    const uint32_t itemId = _widget ? _widget->ItemId() : 0;
    _infoToolTipService->RequestDisplayItemToolTip(RectTransform::Of(Owner()), itemId, renderMode);
}

/// A scrolling icon is placed again only once it is still.
void InfoToolTipView::OnUpdate()
{
    if (!isToolTipDisplayed || !_infoToolTipService) {
        return;
    }
    currentPosition = Owner().transform.Position();
    // The limit is a squared length: a move of 0.0005 gives 0.00000025 and counts as still, a move
    // of 0.01 gives 0.0001 and does not.
    if (Math::LengthSquared(currentPosition - previousPosition) < STILL_DISTANCE_SQUARED) {
        _infoToolTipService->DisplayInfoToolTip();
    }
    previousPosition = currentPosition;
}

} // namespace Halberd
