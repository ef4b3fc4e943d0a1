#include "game/ui/cameras/CameraViewTypes.h"

#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/BlurBackgroundView.h"
#include "game/ui/cameras/BlurredBackgroundView.h"
#include "game/ui/cameras/CameraCanvasView.h"

namespace Halberd {

void RegisterCameraViewTypes(TypeRegistry& types)
{
    types.Add<BaseCameraView, PopupCameraView, CameraCanvasView, BlurBackgroundView, BlurredBackgroundView>();
}

} // namespace Halberd
