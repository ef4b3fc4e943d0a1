#pragma once

#include "framework/game/Service.h"
#include "game/presentation/registries/CanvasCommands.h"

namespace Halberd {

/// Enables the registered canvases whose layers are in the mask of CanvasModel, and disables the others.
class CanvasService final : public Service
{
    DECLARE_TYPE(CanvasService, Service);

public:
    CanvasService();

private:
    void RegisterCanvasCommandHandler(const RegisterCanvasCommand& command);
    void UnregisterCanvasCommandHandler(const UnregisterCanvasCommand& command);
    void UpdateCanvasCommandHandler(const UpdateCanvasCommand& command);
    void SetCanvasesMaskCommandHandler(const SetCanvasesMaskCommand& command);
    void RollBackCanvasesMask(const RollBackCanvasesMaskCommand& command);

    void UpdateCanvas(const CanvasInfo& canvasInfo) const;
    void UpdateCanvases() const;

    Handle<CanvasModel> _model = GetModel<CanvasModel>();
};

} // namespace Halberd
