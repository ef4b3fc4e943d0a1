/*
 * Posts the activity that a derived class names in `_route`, once its GetParams has filled in the
 * values.
 */
#include "game/meta/guild/AbstractGuildController.h"

#include "game/data/guild/GuildsConfigModel.h"

namespace Halberd {

void AbstractGuildController::CreationComplete()
{
    Super::CreationComplete();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
}

void AbstractGuildController::Execute()
{
    Super::Execute();
    GetParams();
    PushActivity(_route);
}

} // namespace Halberd
