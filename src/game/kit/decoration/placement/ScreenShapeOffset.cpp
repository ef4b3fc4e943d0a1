/*
 * Sets an object's local x from a curve over the screen's aspect, at creation and after each
 * resize until it is destroyed.
 */
#include "game/kit/decoration/placement/ScreenShapeOffset.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void ScreenShapeOffset::Describe(TypeBuilder<ScreenShapeOffset>& type)
{
    type.Field("offsetX", &Self::_offsetX);
}

void ScreenShapeOffset::OnCreate()
{
    // A window, unlike a phone, changes its shape.
    Global<Screen>().resized.Add({this, &ScreenShapeOffset::Place});
    Place();
}

void ScreenShapeOffset::OnDestroy()
{
    // Otherwise a later resize would call Place on a destroyed object.
    Global<Screen>().resized.RemoveAll(this);
}

void ScreenShapeOffset::Place()
{
    // A curve without keys leaves the object where it was put.
    if (_offsetX.Keys().empty()) {
        return;
    }
    Vector3 position = Owner().transform.LocalPosition();
    position.x = _offsetX.Evaluate(Global<Screen>().Aspect());
    Owner().transform.SetLocalPosition(position);
}

} // namespace Halberd
