#include "server/PlatformScriptWords.h"

#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"
#include "server/players/Player.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

/// The only platform whose game service the desktop plays.
constexpr std::string_view SERVICE = "GooglePlay";

// The account's words are already taken by the caller, so reading starts at "linked". An account
// without a link gets a finding of its own, before the optional is dereferenced.
Finding IsLinked(const std::string& account, ScriptLine& line)
{
    line.Require("linked");
    line.Require("to");
    line.Require("player");
    const std::string wanted = line.Take();
    const std::optional<std::string> linked = Global<EmbeddedServer>().Server().LinkedPlayer(SERVICE, account);
    if (!linked) {
        return {false, fmt::format("{} is linked to no player", account)};
    }
    return {*linked == wanted, fmt::format("{} is linked to player {}", account, *linked)};
}

// The percent must equal the wanted number exactly. An achievement that the account has no entry
// for fails even when 0 is wanted.
Finding HasAchievement(ScriptLine& line)
{
    const std::string id = line.Take();
    line.Require("of");
    const std::string account = line.Take();
    line.Require("at");
    const float wanted = line.TakeNumber();
    for (const PlatformAccounts::Achievement& achievement :
         Global<EmbeddedServer>().Server().PlatformAchievements(account)) {
        if (achievement.id == id) {
            return {achievement.percent == wanted,
                    fmt::format("{} of {} is at {}", id, account, Numbers::ToText(achievement.percent))};
        }
    }
    return {false, fmt::format("{} has no progress in {}", account, id)};
}

} // namespace

void PlatformStep(ScriptPlayer&, ScriptLine& line)
{
    LocalServer& server = Global<EmbeddedServer>().Server();
    if (line.TryTake("refuses")) {
        line.Require("sign-in");
        server.Platform().SetSignInRefused(true);
        return;
    }
    if (line.TryTake("accepts")) {
        line.Require("sign-in");
        server.Platform().SetSignInRefused(false);
        return;
    }
    line.Require("signs");
    line.Require("in");
    line.Require("as");
    server.SignPlatformInAs(line.Take());
}

Finding PlatformCondition(ScriptLine& line)
{
    if (line.TryTake("achievement")) {
        return HasAchievement(line);
    }
    const std::string account = line.Take();
    return IsLinked(account, line);
}

void LinkPlatformToNewPlayer(ScriptLine& line)
{
    line.Require("platform");
    const std::string account = line.Take();
    line.Require("to");
    line.Require("a");
    line.Require("new");
    line.Require("player");
    line.Require("at");
    line.Require("level");
    // The cast drops a fraction: a level of 12.7 gives 12.
    const auto level = static_cast<int>(line.TakeNumber());
    LocalServer& server = Global<EmbeddedServer>().Server();
    // The player is added first, because the link needs the id that the server gives them.
    const std::string playerId = server.AddPlayer([&](Player& player) {
        player.record.playerLevel = level;
        player.record.username = "Other " + account;
    });
    server.LinkPlatformAccount(SERVICE, account, playerId);
}

} // namespace GameServer
