/*
 * Adds the one model of cinematics, while the service for them is bound by BattleExtension.
 */
#include "game/wiring/extensions/BattleScriptedEventExtension.h"

#include "game/data/cinematics/BattleCinematicModel.h"

namespace Halberd {

void BattleScriptedEventExtension::BindExtensionModels()
{
    BindModel<BattleCinematicModel>();
}

} // namespace Halberd
