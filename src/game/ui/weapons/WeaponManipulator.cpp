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
    GameAccessor::Dispatch(RequireWeaponBundlesCommand(*CurrentSoldierConfig(), weaponId,
                                                       {this, [this, weaponId] { OnBundlesLoaded(weaponId); }}));
}

void WeaponManipulator::OnBundlesLoaded(uint32_t weaponId)
{
    // The player may have gone on to another soldier, whose weapons are others.
    if (!CurrentSoldierConfig()->idToWeapons.Find(weaponId)) {
        return;
    }
    if (!ModelOf(weaponId)) {
        if (const Handle<SceneObject> model = BuildModel(weaponId)) {
            model->transform.SetLocalRotation(model->transform.LocalRotation() *
                                              Math::AngleAxis(_startingOrientation, Math::FORWARD));
        }
    }
    // The bundles of a weapon that the player has already left behind bring its model in hidden.
    if (weaponId == _currentWeaponId) {
        ShowModel(weaponId);
    }
}

void WeaponManipulator::Turn(int x)
{
    const Handle<SceneObject> model = ModelOf(_currentWeaponId);
    if (!model) {
        return;
    }
    const float angle = TurnAngle(_oldPosX, x, Global<Screen>().Width());
    model->transform.SetLocalRotation(model->transform.LocalRotation() * Math::AngleAxis(angle, Math::FORWARD));
    _oldPosX = x;
}

} // namespace Halberd
