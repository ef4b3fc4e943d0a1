/*
 * Small handlers that each carry the values of an event into a model or the stored preferences.
 */
#include "game/meta/settings/ApplicationStateControllers.h"

#include "engine/device/Preferences.h"
#include "game/data/application/AbstractGameStateModel.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/connection/SimulateConnectionErrorModel.h"
#include "game/flow/events/ApplicationEvents.h"

namespace Halberd {

void NetworkStateController::Execute()
{
    const auto event = GetEvent<NetworkStateEvent>();
    ApplicationModel& application = *GetModel<ApplicationModel>();
    // Stored before the signal, so a listener that reads the model sees the same state as its
    // argument. The action is only passed on, not kept.
    application.networkState = event->state;
    application.networkStateChanged.Execute(event->state, event->action);
}

void SetModelGameReadyController::Execute()
{
    GetEvent<AbstractGameStateModelEvent>()->model->SetGameLoaded(true);
}

void SetPopulationController::Execute()
{
    const auto event = GetEvent<PopulationEvent>();
    // The flag is stored as an integer, 1 for true and 0 for false, under the key that the event
    // names; readers must use the same form.
    Global<Preferences>().SetInt(event->populationKey, event->populationValue ? 1 : 0);
}

void SimulateConnectionErrorController::Execute()
{
    const auto event = GetEvent<SimulateConnectionErrorEvent>();
    const Handle<SimulateConnectionErrorModel> model = GetModel<SimulateConnectionErrorModel>();
    // Without an event or a model of this kind, nothing happens.
    if (event && model) {
        model->SimulateNetworkError(event->errorType);
    }
}

} // namespace Halberd
