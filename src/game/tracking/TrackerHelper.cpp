/*
 * Turns a battle's mode and mission id into the text that events report, and tests an object's
 * class by its name. A lookup that finds nothing gives an empty text or false, not an error.
 */
#include "game/tracking/TrackerHelper.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventModel.h"

namespace Halberd {

std::string TrackerHelper::GetMissionId(const BattleContext& battleContext, const CampaignsConfigModel* campaignModel,
                                        const EventModel* eventModel)
{
    switch (battleContext.mode) {
    case GameMode::PVP:
        return "PVP";
    case GameMode::EVENT: {
        // Find gives a pointer to the stored Ref. It is null when the model is null or lacks the
        // id, so the one test below covers both cases.
        const Ref<EventMissionConfig>* mission =
            eventModel ? eventModel->idToMissionConfig.Find(battleContext.missionId) : nullptr;
        return mission ? std::to_string((*mission)->missionId) : std::string();
    }
    case GameMode::CAMPAIGN: {
        const Ref<MissionConfig>* mission =
            campaignModel ? campaignModel->missionsById.Find(battleContext.missionId) : nullptr;
        return mission ? (*mission)->referenceId : std::string();
    }
    default:
        return {};
    }
}

bool TrackerHelper::IsOfClassNamed(const Object& object, std::string_view className)
{
    // An unknown name gives null here, which must be ruled out before IsA takes the reference.
    const TypeInfo* type = Global<TypeRegistry>().Find(className);
    return type && object.GetType().IsA(*type);
}

} // namespace Halberd
