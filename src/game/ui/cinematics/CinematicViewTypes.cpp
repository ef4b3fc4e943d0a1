/*
 * Adds the cinematic views, their effect behaviours and the two timeline clip assets to the type
 * registry; the behaviours that play those clips are left out, as the clips make them directly
 * with New.
 */
#include "game/ui/cinematics/CinematicViewTypes.h"

#include "game/ui/cinematics/AbstractSoldierCinematicView.h"
#include "game/ui/cinematics/BTOrderCinematicView.h"
#include "game/ui/cinematics/CinematicFlashView.h"
#include "game/ui/cinematics/CinematicProps.h"
#include "game/ui/cinematics/CinematicTimelineView.h"
#include "game/ui/cinematics/DuelSoldierViews.h"
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"
#include "game/ui/cinematics/SkipCinematicCanvasView.h"
#include "game/ui/cinematics/SoldierCinematicViews.h"
#include "game/ui/cinematics/SoldierIntroCinematicView.h"

namespace Halberd {

void RegisterCinematicViewTypes(TypeRegistry& types)
{
    types.Add<CinematicFlashView, SkipCinematicCanvasView, CinematicTimelineView>();
    types.Add<BTOrderCinematicView, OrderCinematicFxBehaviour, FocusOrderFxBehaviour, AirStrikeCinematicFxBehavior,
              OrderActivationFxBehaviour, AirStrikeOrderPointerBehaviour>();
    types.Add<AbstractSoldierCinematicView, SoldierCinematicCanvasView, SoldierAbilityCinematicView,
              SoldierBossEntryCinematicView>();
    // The scene references and animation-event methods of a duel are described by the abstract
    // base, so it is added along with the view derived from it.
    types.Add<AbstractDuelSoldierView, LastEnemyDeathDuelSoldierView>();
    types.Add<SoldierIntroCinematicView, CinematicPropsBehaviour, CameraBlendingClipAsset, SoldierCanvasClipAsset>();
}

} // namespace Halberd
