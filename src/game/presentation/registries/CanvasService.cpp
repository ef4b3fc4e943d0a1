/*
 * Keeps the list of canvases and the masks in CanvasModel, and switches canvases on or off from
 * them. The constructor binds a handler to each command; the handlers change the model first and
 * then call UpdateCanvas, which reads the mask from there.
 */
#include "game/presentation/registries/CanvasService.h"

#include "engine/ui/canvas/Canvas.h"

#include <utility>

namespace Halberd {

CanvasService::CanvasService()
{
    BindCommand(&CanvasService::RegisterCanvasCommandHandler);
    BindCommand(&CanvasService::UnregisterCanvasCommandHandler);
    BindCommand(&CanvasService::UpdateCanvasCommandHandler);
    BindCommand(&CanvasService::SetCanvasesMaskCommandHandler);
    BindCommand(&CanvasService::RollBackCanvasesMask);
}

void CanvasService::RegisterCanvasCommandHandler(const RegisterCanvasCommand& command)
{
    const CanvasInfo info{command.canvas, command.layerMask};
    _model->canvasInfos.push_back(info);
    UpdateCanvas(info);
}

void CanvasService::UnregisterCanvasCommandHandler(const UnregisterCanvasCommand& command)
{
    // Records whose canvas is gone are swept out along with the one asked for.
    std::erase_if(_model->canvasInfos,
                  [&](const CanvasInfo& info) { return !info.canvas || info.canvas == command.canvas; });
}

void CanvasService::UpdateCanvasCommandHandler(const UpdateCanvasCommand& command)
{
    const CanvasInfo* info = _model->GetCanvasInfo(command.canvas);
    if (info && info->canvas) {
        UpdateCanvas(*info);
    } else if (info) {
        UnregisterCanvasCommandHandler({.canvas = command.canvas});
    }
}

void CanvasService::SetCanvasesMaskCommandHandler(const SetCanvasesMaskCommand& command)
{
    // An equal mask must not get through: setting POP_UP twice would make prevMask POP_UP too, and
    // a rollback would no longer reach UI.
    if (command.mask != _model->currentMask) {
        _model->prevMask = std::exchange(_model->currentMask, command.mask);
        UpdateCanvases();
    }
}

void CanvasService::RollBackCanvasesMask(const RollBackCanvasesMaskCommand&)
{
    // With CINEMATIC current and UI before it, this gives UI; a further rollback gives
    // DEFAULT_MASK.
    _model->currentMask = std::exchange(_model->prevMask, CanvasModel::DEFAULT_MASK);
    UpdateCanvases();
}

void CanvasService::UpdateCanvas(const CanvasInfo& canvasInfo) const
{
    if (canvasInfo.canvas) {
        canvasInfo.canvas->SetEnabled(
            SharesLayer(canvasInfo.layerMask, _model->currentMask | CanvasModel::ALLWAYS_ENABLED));
    }
}

void CanvasService::UpdateCanvases() const
{
    for (const CanvasInfo& info : _model->canvasInfos) {
        UpdateCanvas(info);
    }
}

} // namespace Halberd
