/*
 * Sends one event when the team deployment model signals the end of a simulation. The constructor
 * binds the handler to that signal and Dispose takes it off again; in between, the handler turns
 * the context it receives into the chapter or event, the mission and the number of simulated
 * missions.
 */
#include "game/tracking/events/BattleSimTracker.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {

BattleSimTracker::BattleSimTracker()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _eventModel(GetMowdel<EventModel>()),
      _itemLocatorModel(GetMowdel<ItemLocatorModel>())
{
    // Unbinding an equal listener before binding keeps one simulation from being reported twice.
    const Signal<SimulateContext*>::Listener handler{this, &BattleSimTracker::OnSimulationEnded};
    _teamDeploymentModel->simulationEnded.Unbind(handler);
    _teamDeploymentModel->simulationEnded.Bind(handler);
}

void BattleSimTracker::Dispose()
{
    if (_teamDeploymentModel) {
        _teamDeploymentModel->simulationEnded.Unbind({this, &BattleSimTracker::OnSimulationEnded});
    }
}

void BattleSimTracker::OnSimulationEnded(SimulateContext* context)
{
    if (!context) {
        return;
    }
    std::string type;
    if (context->IsPve()) {
        // Goes from mission to chapter id, then from chapter id to chapter. A miss at either step
        // leaves the type empty, and the event is still sent.
        const uint32_t* chapterId = _campaignsModel->chapterIdsByMissionId.Find(context->missionId);
        const Ref<ChapterConfig>* chapter = chapterId ? _campaignsModel->chaptersById.Find(*chapterId) : nullptr;
        type = chapter ? (*chapter)->referenceId : std::string();
    } else if (context->eventId) {
        // A context that is neither PvE nor tied to an event also keeps the empty type.
        type = std::to_string(*context->eventId);
    }
    SetAttributes(Json::Members{
        {"battle_pve_type", type},
        {"battle_pve_mission", TrackerHelper::GetMissionId(*context, _campaignsModel.Get(), _eventModel.Get())},
        {"battle_pve_find_item", _itemLocatorModel->lastItemIdSearched != 0},
        {"sim_attempts", context->simulatedMissionCount},
    });
    Send();
}

} // namespace Halberd
