#include "server/ServerScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/ScriptVocabulary.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "server/EmbeddedServer.h"
#include "server/GuildWarScriptWords.h"
#include "server/http/Responses.h"
#include "server/players/Player.h"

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

/// "server sets "000000000000000000000001" SILVER_PRESTIGE to 3": the player holds that many of the item, named as
/// its table names it, from their next login on.
void SetItem(ScriptLine& line)
{
    const std::string playerId = line.Take();
    const std::string item = line.Take();
    line.Require("to");
    const auto quantity = static_cast<int>(line.TakeNumber());
    Global<EmbeddedServer>().Server().EditPlayer(playerId, [&](Player& player) {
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

/// "server gives "000000000000000000000001" 40 ASSIGNMENT_PASS": the player has that many more of the item, named as
/// its table names it, from their next login on.
void Give(ScriptLine& line)
{
    const std::string playerId = line.Take();
    const auto quantity = static_cast<int>(line.TakeNumber());
    const std::string item = line.Take();
    Global<EmbeddedServer>().Server().EditPlayer(
        playerId, [&](Player& player) { player.Give(player.rules.items.itemIdsByReference.At(item), quantity); });
}

void ServerStep(ScriptPlayer&, ScriptLine& line)
{
    if (line.TryTake("raises")) {
        if (line.TryTake("the")) {
            RaiseSoldiers(line);
        } else {
            RaiseLevel(line);
        }
        return;
    }
    if (line.TryTake("gives")) {
        Give(line);
        return;
    }
    if (TryGuildWarStep(line)) {
        return;
    }
    if (line.TryTake("sets")) {
        SetItem(line);
        return;
    }
    line.Require("fails");
    Fault fault{.path = line.Take()};
    line.Require("with");
    fault.response = TakeFailure(line);
    fault.times = TakeTimes(line);
    Global<EmbeddedServer>().Server().faults.Add(std::move(fault));
}

} // namespace

void AddServerScriptWords()
{
    Global<ScriptVocabulary>().steps.Add("server", ServerStep);
}

} // namespace GameServer
