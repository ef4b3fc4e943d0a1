#include "game/ui/decoration/placement/ScreenShapeZoom.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void ScreenShapeZoom::Describe(TypeBuilder<ScreenShapeZoom>& type)
{
    type.Field("orthographicSize", &Self::_orthographicSize);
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
    Camera* camera = Owner().GetComponent<Camera>();
    if (camera == nullptr || _orthographicSize.Keys().empty()) {
        return;
    }
    camera->orthographicSize = _orthographicSize.Evaluate(Global<Screen>().Aspect());
}

} // namespace Halberd
