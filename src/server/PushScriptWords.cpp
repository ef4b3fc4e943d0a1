/*
 * Sends pushes to a player and checks what the server keeps of their notifications, as script
 * words ask. Both ways go through the player's record, read by EditPlayer, whose callback copies
 * the value out into a local.
 */
#include "server/PushScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"
#include "server/players/Player.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

std::string PushTokenOf(const std::string& playerId)
{
    std::string token;
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [&](Player& player) { token = player.record.pushToken; });
    return token;
}

} // namespace

void PushToPlayer(ScriptLine& line)
{
    std::string title = line.Take();
    std::string body = line.Take();
    line.Require("to");
    const std::string playerId = line.Take();
    // The title is copied here, since the notification below takes the string itself by move.
    Json data = Json::Members{{"title", title}};
    if (line.TryTake("with")) {
        // The key is taken in a statement of its own: as two arguments of one call, key and value
        // could be read in either order.
        std::string key = line.Take();
        data.Set(std::move(key), line.Take());
    }
    const std::string token = PushTokenOf(playerId);
    // Without a token the push has no address, so the step fails here with the player's id.
    if (token.empty()) {
        throw InvalidOperationError("The player " + playerId + " has no push token");
    }
    Json notification = Json::Members{{"title", std::move(title)}, {"body", std::move(body)}};
    Global<EmbeddedServer>().Server().Push().Push(token, std::move(data), std::move(notification));
}

Finding IsPlayerNotified(const std::string& playerId, ScriptLine& line)
{
    if (line.TryTake("push")) {
        line.Require("token");
        const bool hasToken = !PushTokenOf(playerId).empty();
        return {hasToken, hasToken ? "the player has a push token" : "the player has no push token"};
    }
    line.Require("notification");
    line.Require("mask");
    const auto wanted = static_cast<int>(line.TakeNumber());
    int mask = 0;
    Global<EmbeddedServer>().Server().EditPlayer(playerId,
                                                 [&](Player& player) { mask = player.record.notificationMask; });
    return {mask == wanted, fmt::format("the player's notification mask is {}", mask)};
}

} // namespace GameServer
