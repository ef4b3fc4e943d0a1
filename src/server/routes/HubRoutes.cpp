#include "server/routes/HubRoutes.h"

#include "server/players/Objectives.h"
#include "server/routes/MailRoutes.h"

namespace GameServer {

void HubRoutes::Register(RouteTable& table)
{
    table.Pull(RouteHelper::HUB, &HubRoutes::DescribeHub);
    table.Pull(RouteHelper::PLAYER_EVENTS, &HubRoutes::ListEvents);
    table.Pull(RouteHelper::OBJECTIVE_EVENTS, &HubRoutes::ListObjectiveEvents);
    table.Pull(RouteHelper::PLAYER_MOTD, &HubRoutes::ListMessagesOfTheDay);
}

Json HubRoutes::ListEvents()
{
    return Json::Members{{"idToEventConfig", Json::Members()}, {"idToMissionConfig", Json::Members()}};
}

Json HubRoutes::ListObjectiveEvents()
{
    return Json::Members{{"objectiveEvents", Json::Array()}};
}

Json HubRoutes::ListMessagesOfTheDay()
{
    return Json::Members{{"messages", Json::Array()}, {"types", Json::Array()}};
}

Json HubRoutes::DescribeHub()
{
    const bool isAllDone =
        std::ranges::all_of(Objectives(_player).Progress().Values(), &ObjectiveResponse::isCollected);
    return Json::Members{{"unreadMessageQuantity", MailRoutes(_player, _form).CountUnread()},
                         {"allObjectiveCompleted", isAllDone}};
}

} // namespace GameServer
