#include "game/wiring/extensions/BattleExtension.h"

#include "game/data/player/RewardModel.h"

namespace Halberd {

void BattleExtension::BindExtensionModels()
{
    BindModel<RewardModel>();
}

void BattleExtension::BindExtensionControllers() {}

void BattleExtension::BindExtensionServices() {}

} // namespace Halberd
