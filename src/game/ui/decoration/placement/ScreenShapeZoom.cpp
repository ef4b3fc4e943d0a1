#include "game/ui/decoration/placement/ScreenShapeZoom.h"

#include "base/object/Global.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void ScreenShapeZoom::Describe(TypeBuilder<ScreenShapeZoom>& type)
{
    type.Field("orthographicSize", &Self::_orthographicSize);
    type.Field("fieldOfView", &Self::_fieldOfView);
}

void ScreenShapeZoom::OnCreate()
{
    // A window, unlike a phone, changes its shape.
    Global<Screen>().resized.Add({this, &ScreenShapeZoom::Place});
    Place();
}

void ScreenShapeZoom::OnDestroy()
{
    Global<Screen>().resized.RemoveAll(this);
}

void ScreenShapeZoom::Place()
{
    const float aspect = Global<Screen>().Aspect();
    Camera* camera = Owner().GetComponent<Camera>();
    if (camera != nullptr && !_orthographicSize.Keys().empty()) {
        camera->orthographicSize = _orthographicSize.Evaluate(aspect);
    }
    VirtualCamera* shot = Owner().GetComponent<VirtualCamera>();
    if (shot != nullptr && !_fieldOfView.Keys().empty()) {
        shot->fieldOfView = _fieldOfView.Evaluate(aspect);
    }
}

} // namespace Halberd
