/*
 * Adds the camera, canvas and backdrop views of this folder to a type registry in a single call.
 */
#include "game/ui/cameras/CameraViewTypes.h"

#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/BattleCameraView.h"
#include "game/ui/cameras/BattleFadeView.h"
#include "game/ui/cameras/BattleRigCameraView.h"
#include "game/ui/cameras/BlurBackgroundView.h"
#include "game/ui/cameras/BlurredBackgroundView.h"
#include "game/ui/cameras/CameraCanvasView.h"
#include "game/ui/cameras/CinematicCameraViews.h"

namespace Halberd {

// A view is registered here only if it is in this list, which also needs its full class
// definition, hence the includes above.
void RegisterCameraViewTypes(TypeRegistry& types)
{
    types.Add<BaseCameraView, PopupCameraView, BattleCameraView, BattleRigCameraView, CinematicCameraView,
              OrderCinematicCameraView, SoldierCinematicCameraView, SoldierDuelCameraView, GenericCameraView,
              BattleFadeView, BlurBattleBackgroundView, CameraCanvasView, BlurBackgroundView, BlurredBackgroundView>();
}

} // namespace Halberd
