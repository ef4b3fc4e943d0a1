/*
 * Registers the component types of the weapon change screen in one call: first the tile and
 * statistic widgets, then the views, the presenters and the choice between them.
 */
#include "game/ui/weapons/WeaponsTypes.h"

#include "game/ui/weapons/WeaponCameraView.h"
#include "game/ui/weapons/WeaponChangeView.h"
#include "game/ui/weapons/WeaponManipulator.h"
#include "game/ui/weapons/WeaponPresenterChoice.h"
#include "game/ui/weapons/WeaponTileWidgets.h"
#include "game/ui/weapons/WeaponUIView.h"

namespace Halberd {

void RegisterWeaponsTypes(TypeRegistry& types)
{
    types.Add<WeaponTileWidget, WeaponTilePoolWidget, WeaponStatLineWidget>();
    types.Add<WeaponChangeView, WeaponCameraView, WeaponScreenCameraView, WeaponPresenter, WeaponManipulator,
              WeaponUIView, WeaponPresenterChoice>();
}

} // namespace Halberd
