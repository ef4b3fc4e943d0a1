#include "game/kit/decoration/placement/ScreenShapeZoom.h"

#include "base/object/Global.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

#include <algorithm>

namespace Halberd {

void ScreenShapeZoom::Describe(TypeBuilder<ScreenShapeZoom>& type)
{
    type.Field("orthographicSize", &Self::_orthographicSize);
    type.Field("fieldOfView", &Self::_fieldOfView);
    type.Field("scale", &Self::_scale);
    type.Field("fitsRow", &Self::_row);
}

void ScreenShapeZoom::OnCreate()
{
    const RectTransform* rect = Owner().GetComponent<RectTransform>();
    if (rect != nullptr) {
        _fillsWidth = rect->AnchorMin().x == 0 && rect->AnchorMax().x == 1;
        _fillsHeight = rect->AnchorMin().y == 0 && rect->AnchorMax().y == 1;
    }
    // A window, unlike a phone, changes its shape.
    Global<Screen>().resized.Add({this, &ScreenShapeZoom::Place});
    Place();
}

void ScreenShapeZoom::OnDestroy()
{
    Global<Screen>().resized.RemoveAll(this);
}

void ScreenShapeZoom::OnLateUpdate()
{
    // The row changes its width as the screen fills it or switches what it shows.
    if (_row && _row->Size().x != _rowWidth) {
        Place();
    }
}

void ScreenShapeZoom::Place()
{
    const float aspect = Global<Screen>().Aspect();
    Camera* camera = Owner().GetComponent<Camera>();
    if (camera != nullptr && !_orthographicSize.Keys().empty()) {
        camera->orthographicSize = _orthographicSize.Evaluate(aspect);
    }
    VirtualCamera* shot = Owner().GetComponent<VirtualCamera>();
    if (!_fieldOfView.Keys().empty()) {
        // A virtual camera drives the real one where there is one; a camera of its own, such as a room's that films
        // into a texture, takes the field of view itself.
        if (shot != nullptr) {
            shot->fieldOfView = _fieldOfView.Evaluate(aspect);
        } else if (camera != nullptr) {
            camera->fieldOfView = _fieldOfView.Evaluate(aspect);
        }
    }
    if (!_scale.Keys().empty()) {
        if (_row) {
            _rowWidth = _row->Size().x;
        }
        const float scale = ScaleFor(aspect);
        Owner().transform.SetLocalScale(Vector3(scale));
        // A rectangle that fills its parent along an axis still covers it there, and no more, once scaled about its
        // middle: what grows is what it holds, so that a row which scrolls still stops at the room's edges.
        RectTransform* rect = Owner().GetComponent<RectTransform>();
        if ((_fillsWidth || _fillsHeight) && rect != nullptr && scale > 0) {
            const float half = 0.5f / scale;
            Vector2 min = rect->AnchorMin();
            Vector2 max = rect->AnchorMax();
            if (_fillsWidth) {
                min.x = 0.5f - half;
                max.x = 0.5f + half;
            }
            if (_fillsHeight) {
                min.y = 0.5f - half;
                max.y = 0.5f + half;
            }
            rect->SetAnchors(min, max);
        }
    }
}

float ScreenShapeZoom::ScaleFor(float aspect) const
{
    const float scale = _scale.Evaluate(aspect);
    const RectTransform* rect = Owner().GetComponent<RectTransform>();
    const RectTransform* room = rect != nullptr ? rect->Parent() : nullptr;
    const RectTransform* rowParent = _row ? _row->Parent() : nullptr;
    if (!(_fillsWidth && _fillsHeight) || room == nullptr || rowParent == nullptr || _row->Size().x <= 0) {
        return scale;
    }
    // What lies between the row's room and the panel's edges is the same in the panel's units at every scale.
    const float margins = rect->Size().x - rowParent->Size().x;
    const float fitting = room->Size().x / (_row->Size().x + margins);
    float least = scale;
    for (const Keyframe& key : _scale.Keys()) {
        least = std::min(least, key.value);
    }
    return std::max(least, std::min(scale, fitting));
}

} // namespace Halberd
