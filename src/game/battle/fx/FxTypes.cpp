/*
 * Enters the classes of the battle's effects in the registry it is given, in a single call. They
 * include abstract bases as well as components, assets and plain objects, since each declares a
 * type of its own.
 */
#include "game/battle/fx/FxTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/fx/AbstractFxBehaviour.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/CastingFeedbackBehaviour.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/battle/fx/FxLibrary.h"
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"
#include "game/battle/fx/SoldierMarkerComponent.h"
#include "game/battle/fx/WeaponFxConfig.h"

namespace Halberd {

void RegisterFxTypes(TypeRegistry& types)
{
    types.Add<SoldierMarkerComponent, CastingFeedbackBehaviour>();
    types.Add<AbstractFxBehaviour, AbstractUIFxBehaviour, AbstractInGameFxBehaviour>();
    types.Add<WeaponFxConfig, GlobalFxCollisionGroundBehaviour>();
    types.Add<FxLibrary, FloatingTextStack>();
}

} // namespace Halberd
