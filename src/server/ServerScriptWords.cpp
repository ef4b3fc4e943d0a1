#include "server/ServerScriptWords.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/ScriptVocabulary.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "server/AttributionScriptWords.h"
#include "server/CollectorScriptWords.h"
#include "server/EmbeddedServer.h"
#include "server/GuildActions.h"
#include "server/GuildWarScriptWords.h"
#include "server/PlatformScriptWords.h"
#include "server/PlatformStoreScriptWords.h"
#include "server/PushScriptWords.h"
#include "server/Rules.h"
#include "server/SupportScriptWords.h"
#include "server/http/Responses.h"
#include "server/players/Objectives.h"
#include "server/players/Player.h"

#include <fmt/format.h>

namespace GameServer {

namespace {

HttpResponse TakeFailure(ScriptLine& line)
{
    if (line.TryTake("no")) {
        line.Require("answer");
        return {.outcome = HttpOutcome::NO_ANSWER};
    }
    if (line.TryTake("soft")) {
        line.Require("error");
        return SoftException(static_cast<int>(line.TakeNumber()), "Refused on purpose");
    }
    const auto status = static_cast<int>(line.TakeNumber());
    return ErrorResponse(status, "Failed on purpose");
}

int TakeTimes(ScriptLine& line)
{
    if (line.IsAtEnd()) {
        return 1;
    }
    if (line.TryTake("always")) {
        return Fault::ALWAYS;
    }
    const auto times = static_cast<int>(line.TakeNumber());
    line.Require("times");
    return times;
}

/// "server raises "000000000000000000000001" to level 10": the player has it from their next login on.
void RaiseLevel(ScriptLine& line)
{
    const std::string playerId = line.Take();
    line.Require("to");
    line.Require("level");
    const auto level = static_cast<int>(line.TakeNumber());
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [&](Player& player) { player.record.playerLevel = level; });
}

/// "server clears the name of "000000000000000000000001"": a player who has never chosen a name, as a new player of a
/// server that names nobody would be, from their next login on.
void ClearName(ScriptLine& line)
{
    line.Require("the");
    line.Require("name");
    line.Require("of");
    const std::string playerId = line.Take();
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [](Player& player) { player.record.username.clear(); });
}

/// "server counts Train_Soldier for "000000000000000000000001"": the player did that once more, as the objectives
/// name the action, from their next login on.
void CountAction(ScriptLine& line)
{
    const std::string action = line.Take();
    line.Require("for");
    const std::string playerId = line.Take();
    Global<EmbeddedServer>().Server().EditPlayer(playerId,
                                                 [&](Player& player) { Objectives(player).Advance(action, 1); });
}

/// "server sets "000000000000000000000001" SILVER_PRESTIGE to 3": the player holds that many of the item, named as
/// its table names it, from their next login on; "... xp to 95" gives the commander that much experience instead.
void SetItem(ScriptLine& line)
{
    const std::string playerId = line.Take();
    const std::string item = line.Take();
    line.Require("to");
    const auto quantity = static_cast<int>(line.TakeNumber());
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [&](Player& player) {
        if (item == "xp") {
            player.record.playerXp = quantity;
            return;
        }
        player.record.itemIdToQuantity.Set(player.rules.items.itemIdsByReference.At(item), quantity);
    });
}

/// "server raises the soldiers of "000000000000000000000001" to level 20"
void RaiseSoldiers(ScriptLine& line)
{
    line.Require("soldiers");
    line.Require("of");
    const std::string playerId = line.Take();
    line.Require("to");
    line.Require("level");
    const auto level = static_cast<int>(line.TakeNumber());
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [&](Player& player) {
        for (auto& [soldierId, soldier] : player.record.soldierIdToSoldierProgression) {
            soldier->soldierLevel = level;
            soldier->xp = 0;
        }
    });
}

/// "server raises ...": a player's level, or with "the" their soldiers' levels.
void Raise(ScriptLine& line)
{
    if (line.TryTake("the")) {
        RaiseSoldiers(line);
    } else {
        RaiseLevel(line);
    }
}

/// The soldier whose token the items' table names "TOKEN_" + their name.
uint32_t SoldierNamed(const std::string& name)
{
    const ItemsConfigModel& items = Global<EmbeddedServer>().Server().GetRules().items;
    const uint32_t tokenId = items.itemIdsByReference.At("TOKEN_" + name);
    for (const auto& [soldierId, token] : items.tokenIdsBySoldierId) {
        if (token == tokenId) {
            return soldierId;
        }
    }
    throw KeyNotFoundError(fmt::format("No soldier has the token of '{}'", name));
}

/// "server gives "000000000000000000000001" 3 "TOKEN_Okoro"": the player has them from their next login on.
void GiveItems(ScriptLine& line)
{
    const std::string playerId = line.Take();
    const auto quantity = static_cast<int>(line.TakeNumber());
    const std::string reference = line.Take();
    LocalServer& server = Global<EmbeddedServer>().Server();
    const uint32_t itemId = server.GetRules().items.itemIdsByReference.At(reference);
    server.EditPlayer(playerId, [&](Player& player) { player.Give(itemId, quantity); });
}

/// "server says "Welcome aboard" in the guild chat as "Marrow"".
void SayInGuildChat(ScriptLine& line)
{
    const std::string text = line.Take();
    for (const char* word : {"in", "the", "guild", "chat", "as"}) {
        line.Require(word);
    }
    const std::string username = line.Take();
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.Say(guilds.FindMember(username), text); });
}

/// "server asks for tokens of "Okoro" as "Dessa"", of a soldier at rank 1 unless "at rank 3" follows.
void AskForTokens(ScriptLine& line)
{
    line.Require("for");
    line.Require("tokens");
    line.Require("of");
    const uint32_t soldierId = SoldierNamed(line.Take());
    line.Require("as");
    const std::string username = line.Take();
    int rank = 1;
    if (line.TryTake("at")) {
        line.Require("rank");
        rank = static_cast<int>(line.TakeNumber());
    }
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.AskForTokens(guilds.FindMember(username), soldierId, rank); });
}

/// "server donates to "000000000000000000000001" as "Quillan"": one token, as "guild.donate" gives it.
void Donate(ScriptLine& line)
{
    line.Require("to");
    const std::string requesterId = line.Take();
    line.Require("as");
    const std::string username = line.Take();
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.Donate(guilds.FindMember(username), requesterId); });
}

/// "server has "Okafor" leave the guild", or "server has "Marrow" kick "000000000000000000000001"".
void LeaveOrKick(ScriptLine& line)
{
    const std::string username = line.Take();
    if (line.TryTake("kick")) {
        const std::string memberId = line.Take();
        Global<EmbeddedServer>().Server().ActInGuilds(
            [&](GuildActions& guilds) { guilds.Kick(guilds.FindMember(username), memberId); });
        return;
    }
    line.Require("leave");
    line.Require("the");
    line.Require("guild");
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.Leave(guilds.FindMember(username)); });
}

/// "server renames "Marrow" to "Maximilian Brook"": a sample guild's member, who is named so from then on.
void RenameMember(ScriptLine& line)
{
    const std::string username = line.Take();
    line.Require("to");
    const std::string newName = line.Take();
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.Rename(guilds.FindMember(username), newName); });
}

/// "server mails "Muster at the lighthouse" to "000000000000000000000001" as "Marrow"".
void Mail(ScriptLine& line)
{
    const std::string text = line.Take();
    line.Require("to");
    const std::string recipientId = line.Take();
    line.Require("as");
    const std::string username = line.Take();
    Global<EmbeddedServer>().Server().ActInGuilds(
        [&](GuildActions& guilds) { guilds.Mail(guilds.FindMember(username), recipientId, text); });
}

/// "server tallies "guild.hub"": counts from now the requests whose path holds the text.
void StartTally(ScriptLine& line)
{
    Global<EmbeddedServer>().Server().tally.Start(line.Take());
}

/// "server offers login rewards": scripted plays meet the hub without them unless they ask.
void OfferLoginRewards(ScriptLine& line)
{
    line.Require("login");
    line.Require("rewards");
    Global<EmbeddedServer>().Server().OfferLoginRewards();
}

/// "server dies at "mission.play" [after carrying it out]": the next such request is lost with the server, which
/// answers nothing more until a relaunch starts it again from its files. Carried out, only the answer is lost.
void Die(ScriptLine& line)
{
    line.Require("at");
    Fault fault{.response = {.outcome = HttpOutcome::NO_ANSWER}, .path = line.Take(), .endsServer = true};
    if (line.TryTake("after")) {
        line.Require("carrying");
        line.Require("it");
        line.Require("out");
        fault.isCarriedOut = true;
    }
    Global<EmbeddedServer>().Server().faults.Add(std::move(fault));
}

void ServerStep(ScriptPlayer&, ScriptLine& line)
{
    const std::pair<const char*, void (*)(ScriptLine&)> words[] = {
        {"raises", Raise},
        {"sets", SetItem},
        {"gives", GiveItems},
        {"says", SayInGuildChat},
        {"asks", AskForTokens},
        {"donates", Donate},
        {"has", LeaveOrKick},
        {"mails", Mail},
        {"renames", RenameMember},
        {"moves", MoveGuildWar},
        {"holds", HoldGuildWar},
        {"releases", ReleaseGuildWar},
        {"adds", AddGuildMembers},
        {"scores", ScoreGuildSeason},
        {"ends", EndGuildSeason},
        {"enlists", EnlistGuild},
        {"pushes", PushToPlayer},
        {"links", LinkPlatformToNewPlayer},
        {"clears", ClearName},
        {"counts", CountAction},
        {"tallies", StartTally},
        {"offers", OfferLoginRewards},
        {"dies", Die},
        {"store", StoreStep},
    };
    for (const auto& [word, step] : words) {
        if (line.TryTake(word)) {
            step(line);
            return;
        }
    }
    line.Require("fails");
    Fault fault{.path = line.Take()};
    line.Require("with");
    fault.response = TakeFailure(line);
    fault.times = TakeTimes(line);
    Global<EmbeddedServer>().Server().faults.Add(std::move(fault));
}

/// "server tallied "guild.hub" at most 8 times": no more such requests have come since "server tallies".
Finding IsTallyWithin(ScriptLine& line)
{
    const std::string path = line.Take();
    line.Require("at");
    line.Require("most");
    const auto most = static_cast<int>(line.TakeNumber());
    line.Require("times");
    const int count = Global<EmbeddedServer>().Server().tally.Count(path);
    if (count < 0) {
        throw InvalidOperationError(fmt::format("The server is not tallying '{}'", path));
    }
    return {.holds = count <= most, .report = fmt::format("the server has had {} requests to '{}'", count, path)};
}

/// "server player "000000000000000000000001" has 1200 GOLD": the quantity of an item, named as its table names it.
Finding HasItems(const std::string& playerId, ScriptLine& line)
{
    const auto wanted = static_cast<int>(line.TakeNumber());
    const std::string reference = line.Take();
    LocalServer& server = Global<EmbeddedServer>().Server();
    const uint32_t itemId = server.GetRules().items.itemIdsByReference.At(reference);
    int quantity = 0;
    server.EditPlayer(playerId, [&](Player& player) { quantity = player.Quantity(itemId); });
    return {quantity == wanted, fmt::format("the player has {} {}", quantity, reference)};
}

/// "server player "000000000000000000000001" ...": what the server knows of a player; "server tallied ...", how many
/// requests it has had.
Finding ServerCondition(ScriptLine& line)
{
    if (line.TryTake("tallied")) {
        return IsTallyWithin(line);
    }
    line.Require("player");
    const std::string playerId = line.Take();
    if (line.TryTake("has")) {
        return HasItems(playerId, line);
    }
    return IsPlayerNotified(playerId, line);
}

} // namespace

void AddServerScriptWords()
{
    Global<ScriptVocabulary>().steps.Add("server", ServerStep);
    Global<ScriptVocabulary>().conditions.Add("server", ServerCondition);
    Global<ScriptVocabulary>().conditions.Add("attribution", AttributionReceived);
    Global<ScriptVocabulary>().conditions.Add("support", SupportReceived);
    Global<ScriptVocabulary>().conditions.Add("sent", CollectorReceived);
    Global<ScriptVocabulary>().steps.Add("platform", PlatformStep);
    Global<ScriptVocabulary>().conditions.Add("platform", PlatformCondition);
}

} // namespace GameServer
