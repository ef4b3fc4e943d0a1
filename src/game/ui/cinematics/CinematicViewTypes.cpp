#include "game/ui/cinematics/CinematicViewTypes.h"

#include "game/ui/cinematics/CinematicFlashView.h"
#include "game/ui/cinematics/CinematicTimelineView.h"
#include "game/ui/cinematics/SkipCinematicCanvasView.h"

namespace Halberd {

void RegisterCinematicViewTypes(TypeRegistry& types)
{
    types.Add<CinematicFlashView, SkipCinematicCanvasView, CinematicTimelineView>();
}

} // namespace Halberd
