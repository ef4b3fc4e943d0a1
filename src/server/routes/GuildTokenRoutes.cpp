#include "server/routes/GuildTokenRoutes.h"

#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/guilds/TokenRequests.h"
#include "server/players/PlayerStore.h"

namespace GameServer {
namespace {

using enum RuleCode;
using namespace ConstantsIdHelper;

/// The client offers a new request once less than a second of the last is left, on its own clock.
constexpr double REQUEST_OVERLAP_SECONDS = 2;

} // namespace

void GuildTokenRoutes::Register(RouteTable& table, PlayerStore& players, GuildStore& guilds)
{
    table.Activity(RouteHelper::GUILD_REQUEST, [&players, &guilds](Player& player, const Form& form) -> Json {
        GuildTokenRoutes(player, form, players, guilds).Request();
        return Json::Members();
    });
    table.Activity(RouteHelper::GUILD_DONATE, [&players, &guilds](Player& player, const Form& form) {
        return GuildTokenRoutes(player, form, players, guilds).Donate();
    });
}

/// Recruits may ask too.
void GuildTokenRoutes::Request()
{
    std::optional<GuildRecord> guild = _guilds.FindOfMember(_record.id);
    Require(guild.has_value(), LOCKED, "The player has no guild");
    Require(!guild->members.At(_record.id).IsRequesting(_player.now.AddSeconds(REQUEST_OVERLAP_SECONDS)), ALREADY_DONE,
            "The player's last request is still running");

    const uint32_t soldierId = Reference();
    const Ref<SoldierProgression>* soldier = _record.soldierIdToSoldierProgression.Find(soldierId);
    Require(soldier != nullptr, UNKNOWN_REFERENCE, "The player has no such soldier");
    const int rank = (*soldier)->rank;
    Require(rank < _rules.IntConstant(SOLDIER_RANK_MAX), LOCKED, "The soldier has the highest rank");
    const TokenRequests requests = Requests();
    Require(requests.RequestLimit(soldierId, rank) > 0, LOCKED,
            "The soldier's tokens cannot be asked for at this rank");

    requests.Start(*guild, _record.id, soldierId, rank);
    _guilds.Save(*guild);
}

/// A donation that comes too late or once the request has had enough is no error: the answer says so, with the
/// request's count as it stands.
Json GuildTokenRoutes::Donate()
{
    const std::string& requesterId = _form.Text(RouteHelper::PLAYER_ID);
    std::optional<GuildRecord> guild = _guilds.FindOfMember(_record.id);
    Require(guild && guild->members.Contains(requesterId), UNKNOWN_REFERENCE,
            "The member who asked is not in the player's guild");
    Require(requesterId != _record.id, INVALID_CHOICE, "The player cannot give to themselves");
    const GuildMemberRecord& requester = guild->members.At(requesterId);
    const TokenRequests requests = Requests();
    if (requester.soldierReference == 0 || !requests.Takes(requester, _record.id)) {
        return Json::Members{{"result", false}, {"requestValue", requester.requestValue}};
    }
    const uint32_t tokenId = _rules.items.tokenIdsBySoldierId.At(requester.soldierReference);

    // Exactly what the client does: it adds no experience.
    _player.Spend(tokenId, 1);
    _player.Give(ItemIdHelper::CASH, _rules.IntConstant(GHUB_GUILD_TOKEN_DONATION_REWARD_SC));
    requests.Count(*guild, _record.id, requesterId);
    Deliver(_players, _rules, requesterId, tokenId, _player.now);
    _guilds.Save(*guild);
    return Json::Members{{"result", true}, {"requestValue", guild->members.At(requesterId).requestValue}};
}

TokenRequests GuildTokenRoutes::Requests() const
{
    return {_rules, _guilds.Chat(), _player.now};
}

/// The guilds' sample members are no players of this server, and keep no stock.
void GuildTokenRoutes::Deliver(PlayerStore& players, const Rules& rules, std::string_view requesterId, uint32_t tokenId,
                               DateTime now)
{
    std::optional<PlayerRecord> record = players.FindById(requesterId);
    if (!record) {
        return;
    }
    Player requester(*record, rules, now);
    requester.Give(tokenId, 1);
    players.Save(*record);
}

} // namespace GameServer
