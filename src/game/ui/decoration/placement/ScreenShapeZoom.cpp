#include "game/ui/decoration/placement/ScreenShapeZoom.h"

#include "base/object/Global.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void ScreenShapeZoom::Describe(TypeBuilder<ScreenShapeZoom>& type)
{
    type.Field("orthographicSize", &Self::_orthographicSize);
    type.Field("fieldOfView", &Self::_fieldOfView);
    type.Field("scale", &Self::_scale);
}

void ScreenShapeZoom::OnCreate()
{
    const RectTransform* rect = Owner().GetComponent<RectTransform>();
    _fillsParent = rect != nullptr && rect->AnchorMin() == Vector2(0, 0) && rect->AnchorMax() == Vector2(1, 1);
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
    if (!_scale.Keys().empty()) {
        const float scale = _scale.Evaluate(aspect);
        Owner().transform.SetLocalScale(Vector3(scale));
        // A rectangle that fills its parent still covers it, and no more, once scaled about its middle: what grows is
        // what it holds, so that a row which scrolls still stops at the room's edges.
        RectTransform* rect = Owner().GetComponent<RectTransform>();
        if (_fillsParent && rect != nullptr && scale > 0) {
            const float half = 0.5f / scale;
            rect->SetAnchors(Vector2(0.5f - half), Vector2(0.5f + half));
        }
    }
}

} // namespace Halberd
