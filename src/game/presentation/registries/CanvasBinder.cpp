/*
 * Ties a canvas to the canvas commands through the life of its component: registered at creation,
 * updated on enabling and disabling, unregistered at the end.
 */
#include "game/presentation/registries/CanvasBinder.h"

#include "engine/ui/canvas/Canvas.h"
#include "framework/core/GameAccessor.h"
#include "game/presentation/registries/CanvasCommands.h"

namespace Halberd {

void CanvasBinder::Describe(TypeBuilder<CanvasBinder>& type)
{
    type.Field("layerMask", &CanvasBinder::_layerMask);
}

void CanvasBinder::OnCreate()
{
    _canvas = GetComponent<Canvas>();
    if (!_canvas) {
        Destroy();
    } else if (_canvas->IsEnabled()) {
        GameAccessor::Dispatch(RegisterCanvasCommand{.canvas = _canvas, .layerMask = _layerMask});
    }
}

void CanvasBinder::OnEnable()
{
    // For a canvas that was not registered in OnCreate, CanvasService finds no record and changes
    // nothing.
    GameAccessor::Dispatch(UpdateCanvasCommand{.canvas = _canvas});
}

void CanvasBinder::OnDisable()
{
    GameAccessor::Dispatch(UpdateCanvasCommand{.canvas = _canvas});
}

void CanvasBinder::OnDestroy()
{
    GameAccessor::Dispatch(UnregisterCanvasCommand{.canvas = _canvas});
}

} // namespace Halberd
