#include "game/wiring/extensions/BattleExtension.h"

#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/player/RewardModel.h"
#include "game/wiring/events/BattleEvents.h"

namespace Halberd {

void BattleExtension::BindExtensionModels()
{
    BindModel<RewardModel>();
}

void BattleExtension::BindExtensionControllers()
{
    BindController<RegisterExtraLifeController>(ExtraLifeEvent::REGISTER_EXTRALIFE);
    BindController<RemoveExtraLifeController>(ExtraLifeEvent::REMOVE_EXTRALIFE);
}

void BattleExtension::BindExtensionServices()
{
    BindService<BattlePauseService>();
}

} // namespace Halberd
