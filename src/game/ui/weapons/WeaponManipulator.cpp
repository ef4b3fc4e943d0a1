#include "game/ui/weapons/WeaponManipulator.h"

#include "base/math/Rotation.h"
#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/commands/BundleFetchingCommands.h"

namespace Halberd {

void WeaponManipulator::Describe(TypeBuilder<WeaponManipulator>& type)
{
    type.Field("startingOrientation", &Self::_startingOrientation);
    type.Field("turnAxis", &Self::_turnAxis);
    type.Field("camera", &Self::_camera).Required();
}

void WeaponManipulator::OnWeaponChanged()
{
    if (!SwitchToSessionWeapon(*_camera)) {
        return;
    }
    const uint32_t weaponId = _currentWeaponId;
    if (ModelOf(weaponId)) {
        ShowModel(weaponId);
        return;
    }
    GameAccessor::Dispatch(RequireWeaponBundlesCommand(
        *CurrentSoldierConfig(), weaponId, {this, [this, weaponId] {
                                                if (!ModelOf(weaponId)) {
                                                    const Handle<SceneObject> model = BuildModel(weaponId);
                                                    if (model) {
                                                        model->transform.SetLocalRotation(
                                                            model->transform.LocalRotation() *
                                                            Math::AngleAxis(_startingOrientation, _turnAxis));
                                                    }
                                                }
                                                // A model that arrives late stays hidden.
                                                if (weaponId == _currentWeaponId) {
                                                    ShowModel(weaponId);
                                                }
                                            }}));
}

void WeaponManipulator::Turn(int x)
{
    const Handle<SceneObject> model = ModelOf(_currentWeaponId);
    if (!model) {
        return;
    }
    const float angle = TurnAngle(_oldPosX, x, Global<Screen>().Width());
    model->transform.SetLocalRotation(model->transform.LocalRotation() * Math::AngleAxis(angle, _turnAxis));
    _oldPosX = x;
}

} // namespace Halberd
