/*
 * Names the phases of a drag, from its start to its end.
 */
#pragma once

#include "base/types/Enum.h"

namespace Halberd {

enum class DraggingState
{
    DragStarted,
    Dragging,
    DragEnded,
};
ENUM_NAMES(DraggingState, DragStarted, Dragging, DragEnded)

} // namespace Halberd
