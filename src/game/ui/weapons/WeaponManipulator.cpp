/*
 * Swaps and turns the weapon's model: a new weapon moves the camera and requests its model, a
 * freshly built model gets the starting angle once, and each drag step adds to the rotation
 * already there.
 */
#include "game/ui/weapons/WeaponManipulator.h"

#include "base/math/Rotation.h"
#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void WeaponManipulator::Describe(TypeBuilder<WeaponManipulator>& type)
{
    type.Field("startingOrientation", &Self::_startingOrientation);
    type.Field("camera", &Self::_camera).Required();
}

void WeaponManipulator::OnWeaponChanged()
{
    // Null means the same weapon as before or one the soldier lacks, so nothing is requested.
    if (SwitchToSessionWeapon(*_camera)) {
        RequireModel(_currentWeaponId);
    }
}

void WeaponManipulator::OnModelBuilt(SceneObject& model)
{
    model.transform.SetLocalRotation(model.transform.LocalRotation() *
                                     Math::AngleAxis(_startingOrientation, Math::FORWARD));
}

void WeaponManipulator::Turn(int x)
{
    const Handle<SceneObject> model = ModelOf(_currentWeaponId);
    if (!model) {
        return;
    }
    // At speed 1, uninverted, a drag from 400 to 410 on a screen 1000 wide gives -10 degrees.
    const float angle = TurnAngle(_oldPosX, x, Global<Screen>().Width());
    model->transform.SetLocalRotation(model->transform.LocalRotation() * Math::AngleAxis(angle, Math::FORWARD));
    _oldPosX = x;
}

} // namespace Halberd
