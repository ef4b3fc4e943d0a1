/*
 * Finds canvas records by handle and restores the default masks.
 */
#include "game/presentation/rendering/CanvasModel.h"

#include <algorithm>

namespace Halberd {

const CanvasInfo* CanvasModel::GetCanvasInfo(Handle<Canvas> canvas) const
{
    const auto found = std::ranges::find(canvasInfos, canvas, &CanvasInfo::canvas);
    // The pointer leads into the vector, so it holds only until the list changes.
    return found != canvasInfos.end() ? &*found : nullptr;
}

void CanvasModel::Reset()
{
    canvasInfos.clear();
    currentMask = DEFAULT_MASK;
    prevMask = DEFAULT_MASK;
}

} // namespace Halberd
