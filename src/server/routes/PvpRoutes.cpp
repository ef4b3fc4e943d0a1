#include "server/routes/PvpRoutes.h"

#include "base/types/JsonWriter.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace GameServer {
namespace {

using enum RuleCode;

constexpr const char* MATCHES = "matchs";
constexpr const char* SPARRING_NAME = "Sparring Squad";

} // namespace

void PvpRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::PVP_ENTER, &PvpRoutes::Enter);
    table.Activity(RouteHelper::GUILD_PVP_ENTER, &PvpRoutes::EnterGuildBattle);
    table.Activity(RouteHelper::GUILD_PVP_MATCHMAKING, &PvpRoutes::CheckGuildMatchmaking);
}

Json PvpRoutes::Enter()
{
    SaveFightingSquad(GameMode::PVP);
    return Json::Members{{MATCHES, Matches()}};
}

Json PvpRoutes::EnterGuildBattle()
{
    SaveFightingSquad(GameMode::GUILD_PVP);
    return Json::Members{{MATCHES, Matches()}};
}

Json PvpRoutes::CheckGuildMatchmaking()
{
    // Opponents are always at hand, so nobody waits.
    return Json::Members{{"timeout", 0}};
}

void PvpRoutes::SaveFightingSquad(GameMode mode)
{
    Require(!_form.Map<int, uint32_t>(RouteHelper::SOLDIERS).IsEmpty(), INVALID_CHOICE, "The squad is empty");
    SaveSoldiers(mode, 0, 0);
}

Json PvpRoutes::Matches() const
{
    const PlayerRecord sparring = Player::CreateRecord(0, _rules, _player.now);
    Json::Members soldiers;
    int teamPower = 0;
    for (const auto& [soldierId, soldier] : sparring.soldierIdToSoldierProgression) {
        soldiers.Add(std::to_string(soldierId), JsonWriter().Write(*soldier));
        teamPower += soldier->power;
    }
    const Json::Members match = {
        {"_id", sparring.id},
        {"username", SPARRING_NAME},
        {"hashtag", sparring.hashtag},
        {"portrait", std::to_string(sparring.portrait)},
        {"level", sparring.playerLevel},
        {"teamPower", teamPower},
        {"soldiers", std::move(soldiers)},
        {"orderLoadout", JsonWriter().Write(sparring.orderLoadout)},
    };
    return Json::Array{match};
}

} // namespace GameServer
