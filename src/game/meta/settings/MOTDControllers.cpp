/*
 * Fetches the messages and tracks the request in the model's state, which is INITALIZE while it is
 * under way and READY after success, failure or a soft error.
 */
#include "game/meta/settings/MOTDControllers.h"

#include "game/data/motd/MOTDModel.h"

namespace Halberd {

void MOTDController::CreationComplete()
{
    Super::CreationComplete();
    _motdModel = GetTesselModel<MOTDModel>(this);
}

void MOTDController::Execute()
{
    Super::Execute();
    _motdModel->SetState(Tessel::ModelState::INITALIZE);
    _motdModel->messages.clear();
    PullModel(_motdModel.Lock());
}

void MOTDController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Linking comes before READY, so that whoever waits for that state finds the messages already
    // linked.
    _motdModel->LinkItemsAndConfigs();
    _motdModel->SetState(Tessel::ModelState::READY);
}

void MOTDController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _motdModel->SetState(Tessel::ModelState::READY);
}

void MOTDController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _motdModel->SetState(Tessel::ModelState::READY);
}

void MOTDInitController::Execute()
{
    MOTDModel& motd = *GetModel<MOTDModel>();
    motd.LinkItemsAndConfigs();
    motd.SetState(Tessel::ModelState::READY);
}

} // namespace Halberd
