#include "server/routes/GuildWarRoutes.h"

namespace GameServer {

using enum RuleCode;

void GuildWarRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::GUILD_PVP_ASSIGNMENT_PREPARE, &GuildWarRoutes::PrepareAssignment);
}

void GuildWarRoutes::PrepareAssignment()
{
    const uint32_t assignmentId = _form.Get<uint32_t>(RouteHelper::ASSIGNMENT_REFERENCE);
    const int missionSlot = _form.Get<int>(RouteHelper::MISSION_SLOT);
    Require(assignmentId != 0 && missionSlot >= 0, UNKNOWN_REFERENCE, "There is no such assignment mission");
    SaveSquad(GameMode::GUILD_ENLIST, 0, assignmentId);
}

} // namespace GameServer
