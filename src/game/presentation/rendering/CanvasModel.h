#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// Flags.
enum class CanvasLayer
{
    UI = 1,
    POP_UP = 2,
    TUTORIAL = 4,
    CINEMATIC = 16
};
ENUM_NAMES(CanvasLayer, UI, POP_UP, TUTORIAL, CINEMATIC)

constexpr CanvasLayer operator|(CanvasLayer a, CanvasLayer b)
{
    return static_cast<CanvasLayer>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesLayer(CanvasLayer a, CanvasLayer b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

struct CanvasInfo
{
    Handle<Canvas> canvas;
    CanvasLayer layerMask = CanvasLayer::UI;
};

/// The registered canvases, and the mask that says which of them are enabled.
class CanvasModel final : public StateModel
{
    DECLARE_TYPE(CanvasModel, StateModel);

public:
    static constexpr CanvasLayer DEFAULT_MASK = CanvasLayer::UI;
    static constexpr CanvasLayer ALLWAYS_ENABLED = CanvasLayer::TUTORIAL;

    /// The first record of the canvas, even of a destroyed one, or null.
    const CanvasInfo* GetCanvasInfo(Handle<Canvas> canvas) const;

    void Reset() override;

    std::vector<CanvasInfo> canvasInfos;
    CanvasLayer currentMask = DEFAULT_MASK;
    /// The mask to go back to.
    CanvasLayer prevMask = DEFAULT_MASK;
};

} // namespace Halberd
