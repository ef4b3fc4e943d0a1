#include "server/routes/HubRoutes.h"

#include "base/types/Enum.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/motd/MOTDType.h"
#include "server/guilds/GuildWarAnswers.h"
#include "server/http/UtcText.h"
#include "server/players/Objectives.h"
#include "server/routes/MailRoutes.h"
#include "server/routes/StoreRoutes.h"

namespace GameServer {

void HubRoutes::Register(RouteTable& table, GuildStore& guilds)
{
    table.Pull(RouteHelper::HUB,
               [&guilds](Player& player, const Form& form) { return HubRoutes(player, form).DescribeHub(guilds); });
    table.Pull(RouteHelper::OBJECTIVE_EVENTS, &HubRoutes::ListObjectiveEvents);
    table.Pull(RouteHelper::PLAYER_MOTD, &HubRoutes::ListMessagesOfTheDay);
}

Json HubRoutes::ListObjectiveEvents()
{
    return Json::Members{{"objectiveEvents", Json::Array()}};
}

/// Each message runs from the start of the day on which it is asked for, so the published ones are always current.
Json HubRoutes::ListMessagesOfTheDay()
{
    Json::Array types;
    for (const MessageType& type : _rules.messageTypes) {
        types.push_back(Json::Members{{"_id", type.id},
                                      {"key", type.id},
                                      {"baseType", static_cast<int>(ParseEnum<MOTDType>(type.baseType))},
                                      {"name", type.name},
                                      {"icon", type.icon},
                                      {"priority", type.priority},
                                      {"maxMessagesToShow", type.maxShown}});
    }
    const DateTime today = _player.now.Date();
    Json::Array messages;
    for (int index = 0; index < std::ssize(_rules.messagesOfTheDay); ++index) {
        const MessageOfTheDay& message = _rules.messagesOfTheDay[index];
        const Json::Members schedule{{"global", true},
                                     {"startTime", ToUtcText(today)},
                                     {"endTime", ToUtcText(today.AddDays(message.days))},
                                     {"maxViewCount", message.maxViews}};
        messages.push_back(Json::Members{{"index", index},
                                         {"key", message.id},
                                         {"typeId", message.typeId},
                                         {"image", message.image},
                                         {"title", message.title},
                                         {"body", message.body},
                                         {"baseButtonCaption", message.buttonCaption},
                                         {"hasTimer", true},
                                         {"gameMode", static_cast<int>(ParseEnum<GameMode>(message.gameMode))},
                                         {"priority", message.priority},
                                         {"soldierKey", message.soldierId},
                                         {"schedule", schedule}});
    }
    return Json::Members{{"messages", std::move(messages)}, {"types", std::move(types)}};
}

Json HubRoutes::DescribeHub(GuildStore& guilds)
{
    const bool isAllDone =
        std::ranges::all_of(Objectives(_player).Progress().Values(), &ObjectiveResponse::isCollected);
    Json::Members hub{{"unreadMessageQuantity", MailRoutes(_player, _form, guilds).CountUnread()},
                      {"allObjectiveCompleted", isAllDone}};
    if (std::optional<Json> banner = StoreRoutes(_player, _form).DescribeBanner()) {
        hub.Add("hubBanner", std::move(*banner));
    }
    // The client takes its own guild from each hub answer, and forgets it when there is none. It is the guild as its
    // own hub gives it, with the war's phase and the phase's end, which the hub's guild entry counts down to: a guild
    // without them would stand at no phase until the guild's hub is opened again. The war's clock moves at the
    // guild's requests alone.
    if (const std::optional<GuildRecord> guild = guilds.FindOfMember(_record.id)) {
        Json own = GuildWarAnswers(_rules, guilds, _player.now).OwnGuild(*guild, false, _record.id);
        own.Set("chat", guilds.Chat().AccessOf(*guild, _record.id));
        hub.Add("guild", std::move(own));
    }
    return hub;
}

} // namespace GameServer
