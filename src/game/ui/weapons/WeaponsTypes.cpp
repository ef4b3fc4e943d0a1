#include "game/ui/weapons/WeaponsTypes.h"

#include "game/ui/weapons/WeaponCameraView.h"
#include "game/ui/weapons/WeaponChangeView.h"
#include "game/ui/weapons/WeaponManipulator.h"
#include "game/ui/weapons/WeaponTileWidgets.h"

namespace Halberd {

void RegisterWeaponsTypes(TypeRegistry& types)
{
    types.Add<WeaponTileWidget, WeaponTilePoolWidget, WeaponStatLineWidget>();
    types.Add<WeaponChangeView, WeaponCameraView, WeaponManipulator>();
}

} // namespace Halberd
