/*
 * Asks the guild for soldier tokens, donates a token to a member and sends guild mail. Each
 * controller sets its `_route` and fills its parameters from the served event, and the base class
 * pushes the activity. A request raises a pending flag in the guild model that each of its
 * outcomes lowers. On success the controllers update the member records and the player's items
 * where needed, then signal through the guild model.
 */
#include "game/meta/guild/GuildRequestControllers.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void RequestInGuildController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_REQUEST;
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
}

// The base's Execute calls this just before the push, so the flag is up before the request leaves.
// Success, failure and soft error each have to lower it, or the request would count as pending for
// good.
void RequestInGuildController::GetParams()
{
    _guildModel->soldierTokenRequestPending = true;
    _params.Set(RouteHelper::REFERENCE, ServedEvent<GuildRequestEvent>().requestId);
}

// The answer itself is not read: the player's own member record is filled from the configuration,
// the soldier's progression and the server's time.
void RequestInGuildController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const uint32_t soldierId = ServedEvent<GuildRequestEvent>().requestId;
    const uint32_t tierId = _soldiersModel->soldiersById.At(soldierId)->tierId;
    const int rank = _playerProgressionModel->soldierIdToSoldierProgression.At(soldierId)->rank;
    const auto timeoutMinutes = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT);

    GuildMemberConfig& self = *_guildModel->ownGuild->members.At(_playerProgressionModel->id);
    // The soldier's tier picks the list of limits, and the soldier's rank is the index into it.
    self.requestLimit = At(_guildsConfigModel->requestLimitsByTierId.At(tierId), rank);
    // Stored as the moment of expiry, not as a duration: with a constant of 90, a request made at
    // 10:00 gets 11:30.
    self.requestTimeoutAt = _dateModel->GetCurrentServerUtcDateTime().AddMinutes(timeoutMinutes).ToText();
    self.soldierReference = soldierId;
    // The counts restart, since those of an earlier request would otherwise be read as belonging
    // to this one.
    self.requestValue = 0;
    self.donationValue = 0;
    self.donationLimit = 0;
    self.totalWarPoints = 0;
    // Lowered before the signal, so that a listener no longer finds the request pending.
    _guildModel->soldierTokenRequestPending = false;
    _guildModel->requested.Execute(soldierId);
}

void RequestInGuildController::NetworkActivityFail()
{
    _guildModel->soldierTokenRequestPending = false;
    Super::NetworkActivityFail();
}

void RequestInGuildController::SoftErrorCatched(int code)
{
    _guildModel->soldierTokenRequestPending = false;
    Super::SoftErrorCatched(code);
}

void DonateInGuildController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_DONATE;
}

Ref<NetworkCommonResponseModel> DonateInGuildController::InitializeResponseModel() const
{
    return New<NetworkDonateInGuildInfoResponseModel>();
}

void DonateInGuildController::GetParams()
{
    _params.Set(RouteHelper::PLAYER_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
}

// An answer can arrive here with a false `result`. Then no token or cash moves, donationValue
// stays and no donation is signalled, but the member's requestValue is still brought up to date.
void DonateInGuildController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& answer = Response<NetworkDonateInGuildInfoResponseModel>();
    const std::string& playerId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    GuildMemberConfig& member = *_guildModel->ownGuild->members.At(playerId);
    // The soldier is read from the member's record, as the event serves only to name the player.
    const uint32_t soldierId = member.soldierReference;
    if (answer.result) {
        const auto reward = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_TOKEN_DONATION_REWARD_SC);
        _playerProgressionModel->RemoveItems(_itemsModel->tokenIdsBySoldierId.At(soldierId), 1);
        _playerProgressionModel->AddItems(ItemIdHelper::CASH, static_cast<int>(reward));
        ++member.donationValue;
    }
    // Taken over from the answer instead of being counted up by one, so the server's figure
    // replaces whatever was held here.
    member.requestValue = answer.requestValue;

    // The signal means a donation that the server took: the trackers count it as given.
    if (answer.result) {
        _guildModel->donated.Execute(playerId, soldierId, 1);
    }
}

void SendGuildMailController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_INBOX;
}

void SendGuildMailController::GetParams()
{
    const auto& event = ServedEvent<GuildMailEvent>();
    // The names are copied into the array, which leaves the event's own list whole for the signal
    // on success.
    Json::Array recipients(event.recipients.begin(), event.recipients.end());
    _params.Set(RouteHelper::RECIPIENTS, std::move(recipients));
    _params.Set(RouteHelper::TITLE, event.title);
    _params.Set(RouteHelper::SUBTITLE, event.subtitle);
    _params.Set(RouteHelper::BODY, event.body);
}

void SendGuildMailController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    _guildModel->mailSent.Execute(ServedEvent<GuildMailEvent>().recipients);
}

} // namespace Halberd
