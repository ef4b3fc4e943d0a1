#include "game/ui/cameras/CameraViewTypes.h"

#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/BattleCameraView.h"
#include "game/ui/cameras/BlurBackgroundView.h"
#include "game/ui/cameras/BlurredBackgroundView.h"
#include "game/ui/cameras/CameraCanvasView.h"

namespace Halberd {

void RegisterCameraViewTypes(TypeRegistry& types)
{
    types.Add<BaseCameraView, PopupCameraView, BattleCameraView, CameraCanvasView, BlurBackgroundView,
              BlurredBackgroundView>();
}

} // namespace Halberd
