#include "server/routes/GuildTokenRoutes.h"

#include "base/containers/Lists.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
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
    GuildMemberRecord& me = guild->members.At(_record.id);
    Require(!me.IsRequesting(_player.now.AddSeconds(REQUEST_OVERLAP_SECONDS)), ALREADY_DONE,
            "The player's last request is still running");

    const uint32_t soldierId = Reference();
    const Ref<SoldierProgression>* soldier = _record.soldierIdToSoldierProgression.Find(soldierId);
    Require(soldier != nullptr, UNKNOWN_REFERENCE, "The player has no such soldier");
    Require((*soldier)->rank < _rules.IntConstant(SOLDIER_RANK_MAX), LOCKED, "The soldier has the highest rank");
    const int requestLimit = LimitOf(**soldier, _rules.guilds.requestLimitsByTierId);
    Require(requestLimit > 0, LOCKED, "The soldier's tokens cannot be asked for at this rank");

    me.soldierReference = soldierId;
    me.requestLimit = requestLimit;
    me.requestValue = 0;
    me.requestTimeoutAt = _player.now.AddMinutes(_rules.IntConstant(GHUB_GUILD_PENDING_TOKEN_TIMEOUT));
    me.donationLimit = LimitOf(**soldier, _rules.guilds.donateLimitsByTierId);
    me.donationsByDonor.Clear();
    guild->tokenRequestDate = _player.now;

    GuildChat& chat = _guilds.Chat();
    chat.Announce(*guild, GuildChat::LOG_BUCKET, GuildChat::SYSTEM_REQUEST, _record.id, me, _player.now);
    me.requestEntryId =
        chat.Announce(*guild, GuildChat::TRADE_BUCKET, GuildChat::SYSTEM_REQUEST, _record.id, me, _player.now);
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
    GuildMemberRecord& requester = guild->members.At(requesterId);

    const auto refused = [&] { return Json::Members{{"result", false}, {"requestValue", requester.requestValue}}; };
    if (!requester.IsRequesting(_player.now)) {
        return refused();
    }
    const uint32_t tokenId = _rules.items.tokenIdsBySoldierId.At(requester.soldierReference);
    Require(_player.Quantity(tokenId) > 0, NOT_ENOUGH_ITEMS, "The player has no token of this soldier");
    int& given = requester.donationsByDonor.GetOrAdd(_record.id);
    if (requester.requestValue >= requester.requestLimit || given >= requester.donationLimit) {
        return refused();
    }

    // Exactly what the client does: it adds no experience.
    _player.Spend(tokenId, 1);
    _player.Give(ItemIdHelper::CASH, _rules.IntConstant(GHUB_GUILD_TOKEN_DONATION_REWARD_SC));
    ++given;
    ++requester.requestValue;
    ++guild->members.At(_record.id).totalDonation;
    Deliver(requesterId, tokenId);
    if (requester.requestValue == requester.requestLimit) {
        _guilds.Chat().Announce(*guild, GuildChat::LOG_BUCKET, GuildChat::SYSTEM_REQUEST_COMPLETED, requesterId,
                                requester, _player.now);
    }
    _guilds.Save(*guild);
    return Json::Members{{"result", true}, {"requestValue", requester.requestValue}};
}

int GuildTokenRoutes::LimitOf(const SoldierProgression& soldier,
                              const OrderedMap<uint32_t, std::vector<int>>& limitsByTier) const
{
    const uint32_t tierId = _rules.soldiers.soldiersById.At(soldier.soldierId)->tierId;
    const std::vector<int>& limits = limitsByTier.At(tierId);
    return soldier.rank >= 0 && soldier.rank < std::ssize(limits) ? limits[soldier.rank] : 0;
}

/// The guilds' sample members are no players of this server, and keep no stock.
void GuildTokenRoutes::Deliver(std::string_view requesterId, uint32_t tokenId) const
{
    std::optional<PlayerRecord> record = _players.FindById(requesterId);
    if (!record) {
        return;
    }
    Player requester(*record, _rules, _player.now);
    requester.Give(tokenId, 1);
    _players.Save(*record);
}

} // namespace GameServer
