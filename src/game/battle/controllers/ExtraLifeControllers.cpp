/*
 * Forwards extra-life events to the battle model: registering hands over the event's reference,
 * while removing dereferences it, so that event must carry one.
 */
#include "game/battle/controllers/ExtraLifeControllers.h"

#include "game/data/battle/BattleModel.h"
#include "game/flow/events/BattleEvents.h"

namespace Halberd {

void RegisterExtraLifeController::Execute()
{
    GetModel<BattleModel>()->RegisterExtraLife(GetEvent<ExtraLifeEvent>()->extraLife);
}

void RemoveExtraLifeController::Execute()
{
    GetModel<BattleModel>()->RemoveExtraLife(*GetEvent<ExtraLifeEvent>()->extraLife);
}

} // namespace Halberd
