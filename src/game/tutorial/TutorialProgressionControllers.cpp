/*
 * Connects tutorial events to the progress record and to the UI model. Saving, registering and
 * forgetting each read a RegisterTutorialEvent, while restoring needs only the tutorial model.
 */
#include "game/tutorial/TutorialProgressionControllers.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/tutorial/TutorialProgressRecord.h"

namespace Halberd {

void SaveTutorialProgressionController::Execute()
{
    const TutorialProgressRecord::Models models{
        .progression = *GetTesselModel<PlayerProgressionModel>(this),
        .session = *GetTesselModel<PlayerSessionModel>(this),
        .store = *GetTesselModel<StoreModel>(this),
        .rewards = *GetTesselModel<RewardModel>(this),
        .tutorial = *GetModel<TutorialModel>(),
    };
    // The event's flag decides whether the copy of the local save is written or deleted; the
    // completed chains are written either way.
    TutorialProgressRecord::Save(models, GetEvent<RegisterTutorialEvent>()->saveApplicationState);
}

void RestoreTutorialProgressionController::Execute()
{
    TutorialProgressRecord::RestoreApplicationState(*GetModel<TutorialModel>());
}

void RegisterTutorialViewController::Execute()
{
    const auto event = GetEvent<RegisterTutorialEvent>();
    GetModel<UIModel>()->UpdateView(event->key, event->view);
}

void ForgetTutorialViewController::Execute()
{
    // Only the key is used, so it must equal the one under which the view was registered.
    GetModel<UIModel>()->ForgetView(GetEvent<RegisterTutorialEvent>()->key);
}

} // namespace Halberd
