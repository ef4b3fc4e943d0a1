#include "server/routes/EventRoutes.h"

namespace GameServer {

using enum RuleCode;

void EventRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::EVENT_PREPARE, &EventRoutes::Prepare);
}

void EventRoutes::Prepare()
{
    const uint32_t eventId = _form.Get<uint32_t>(RouteHelper::EVENT_ID);
    const uint32_t missionId = _form.Get<uint32_t>(RouteHelper::MISSION_ID);
    Require(eventId != 0 && missionId != 0, UNKNOWN_REFERENCE, "There is no such event mission");
    SaveSquad(GameMode::EVENT, eventId, missionId);
}

} // namespace GameServer
