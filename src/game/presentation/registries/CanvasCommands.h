#pragma once

#include "framework/commands/Command.h"
#include "game/presentation/rendering/CanvasModel.h"

namespace Halberd {

/// Hands a canvas over: from now on it is enabled while one of its layers is in the current mask.
struct RegisterCanvasCommand : Command
{
    Handle<Canvas> canvas;
    CanvasLayer layerMask = CanvasLayer::UI;
};

struct UnregisterCanvasCommand : Command
{
    Handle<Canvas> canvas;
};

/// Brings one registered canvas in line with the current mask.
struct UpdateCanvasCommand : Command
{
    Handle<Canvas> canvas;
};

/// Shows only the canvases of these layers, and the tutorial's.
struct SetCanvasesMaskCommand : Command
{
    CanvasLayer mask = CanvasLayer::UI;
};

/// Returns to the mask before the last change. Only one step is remembered.
struct RollBackCanvasesMaskCommand : Command
{
};

} // namespace Halberd
