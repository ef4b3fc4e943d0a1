/*
 * Runs the guild war's requests: each controller sends one from Execute and, on success, changes
 * the guild or player model before it fires a signal, so listeners read the new values. Most work
 * on the war record held by the shared guild model, which is synced again when an answer replaces
 * it. The info controller also has a screen change waiting on it, which it releases or cancels
 * through the state proxy service when there is one.
 */
#include "game/meta/pvp/GuildPvpControllers.h"

#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpResponseModels.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

namespace {

/// The player is no longer in the guild.
constexpr int GUILD_LOST = 103;

} // namespace

void GetGuildPvpInfoController::CreationComplete()
{
    Super::CreationComplete();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
}

void GetGuildPvpInfoController::Execute()
{
    Super::Execute();
    PullModel(New<NetworkGuildPvpInfoResponseModel>());
}

void GetGuildPvpInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& answer = Response<NetworkGuildPvpInfoResponseModel>();
    GuildModel& guilds = *_guildModel;
    const Ref<GuildConfig>& guild = guilds.ownGuild;

    // The answer lacks the counts of players, which the earlier record has. A guild without a record keeps none.
    if (guild && guild->war) {
        // A null war in the answer clears the record instead of being merged into it.
        guild->war = answer.guildWar ? guild->war->Merge(answer.guildWar) : nullptr;
    }
    guilds.playerInfo = answer.playerWar;
    guilds.leaderboards = answer.leaderboards;
    guilds.rewards = answer.rewards;
    // The syncs run once all the answer's fields are in place, and before OwnWar is read, so the
    // war tested below is the synced one.
    guilds.SyncWar(*_guildsConfigModel);
    guilds.SyncShards();
    guilds.SyncLeaderboards();

    const Ref<GuildPvpWarConfig> war = guilds.OwnWar();
    if (!war) {
        // No screen of the war can show anything: the change to it is abandoned, not left pending for ever.
        CancelStateChange();
        return;
    }
    // The role is settled before the signal and before the waiting change is released, so
    // listeners and the next screen read the isSpectator that belongs to this answer.
    ChooseRole(*war);
    guilds.guildPvpInfoUpdated.Execute();
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

// Taking part needs the conditions of the phase and the unlockable together; lacking one makes the
// player a spectator. During WAR, a player with a record, 2 attempts and the unlockable takes
// part, and with 0 attempts only watches. In a state other than ENLISTMENT and WAR, isSpectator
// and the game mode keep their earlier values.
void GetGuildPvpInfoController::ChooseRole(const GuildPvpWarConfig& war)
{
    GuildModel& guilds = *_guildModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const bool hasUnlockable = player.HasPlayerUnlockable(UnlockableType::GUILD_PVP);
    if (war.state == GuildPvpState::ENLISTMENT) {
        const bool canEnlist = guilds.playerInfo && GuildHelper::HasEnoughSoldierForEnlistment(player);
        guilds.isSpectator = !(canEnlist && hasUnlockable);
        _teamDeploymentModel->SetCurrentGameMode(GameMode::GUILD_ENLIST);
    } else if (war.state == GuildPvpState::WAR) {
        const bool hasAttempts = guilds.playerInfo && guilds.playerInfo->enlistmentAttempts != 0;
        guilds.isSpectator = !(hasAttempts && hasUnlockable);
        _teamDeploymentModel->SetCurrentGameMode(GameMode::GUILD_PVP);
    }
}

void GetGuildPvpInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetGuildPvpInfoController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    // Only one of the two paths runs: ManageGuildLost takes over when the guild is gone, and other
    // codes give up the pending change.
    if (code == GUILD_LOST) {
        ManageGuildLost();
    } else {
        CancelStateChange();
    }
}

void GetGuildPvpInfoController::CancelStateChange()
{
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

void EnlistInGuildPvpController::CreationComplete()
{
    Super::CreationComplete();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
}

void EnlistInGuildPvpController::Execute()
{
    Super::Execute();
    // The response model travels with the activity, so its type must stay the one that
    // NetworkActivitySuccess asks of Response.
    PushActivity(Activity{.name = RouteHelper::GUILD_PVP_ENLIST,
                          .parameters = _params,
                          .model = New<NetworkEnlistInGuildPvpResponseModel>()});
}

void EnlistInGuildPvpController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildModel& guilds = *_guildModel;
    // Needs an own guild to be set, since the new war is stored in it.
    guilds.ownGuild->war = Response<NetworkEnlistInGuildPvpResponseModel>().guildWar;
    // A fresh record makes playerInfo non-null, which ChooseRole requires of a player who takes
    // part.
    guilds.playerInfo = New<GuildPvpPlayerConfig>();
    guilds.SyncWar(*_guildsConfigModel);
    guilds.guildEnlisted.Execute();
}

void UnlockGuildPvpAssignmentController::CreationComplete()
{
    Super::CreationComplete();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
}

// Execute pushes a route without a model, so the type of the answer is set here. It must match the
// one NetworkActivitySuccess reads.
Ref<NetworkCommonResponseModel> UnlockGuildPvpAssignmentController::InitializeResponseModel() const
{
    return New<NetworkResultResponseModel>();
}

void UnlockGuildPvpAssignmentController::Execute()
{
    Super::Execute();
    // The parameter has to be set before the activity is pushed. The same event is read again on
    // success to find the assignment in the war's map.
    _params.Set(RouteHelper::ASSIGNMENT_REFERENCE, ServedEvent<GuildPvpAssignmentEvent>().assignmentId);
    PushActivity(RouteHelper::GUILD_PVP_UNLOCK);
}

void UnlockGuildPvpAssignmentController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildModel& guilds = *_guildModel;
    GuildPvpWarConfig& war = *guilds.OwnWar();
    war.idToAssignments.At(ServedEvent<GuildPvpAssignmentEvent>().assignmentId)->unlocked = true;
    if (Response<NetworkResultResponseModel>().result) {
        // The price rises with the unlocks, so it is read before war.unlocks goes up; after that,
        // the charge would be the price of the next unlock.
        const int price = GuildHelper::GetAssignmentUnlockPrice(guilds, *_guildsConfigModel);
        _playerProgressionModel->RemoveItems(ItemIdHelper::ASSIGNMENT_PASS, price);
    }
    ++war.unlocks;
    guilds.assignmentUnlocked.Execute();
    guilds.guildPvpInfoUpdated.Execute();
}

void ClaimGuildPvpGachaController::Execute()
{
    Super::Execute();
    // This class fetches the handle here rather than in CreationComplete. It must be set before
    // the answer arrives, as the success handler reads the season from it.
    _guildModel = GetModel<GuildModel>();
    PushActivity(RouteHelper::GUILD_PVP_GACHA_COLLECT);
}

void ClaimGuildPvpGachaController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const GuildPvpSeasonInfoConfig& season = *_guildModel->seasonInfo;
    // Currency and price come from the season info already held by the model, not from the answer.
    _playerProgressionModel->RemoveItems(season.gachaCurrencyReference, season.gachaPrice);
    _guildModel->gachaClaimed.Execute();
}

void GuildMemberScoreGetController::CreationComplete()
{
    Super::CreationComplete();
    _guildModel = GetModel<GuildModel>();
}

void GuildMemberScoreGetController::Execute()
{
    Super::Execute();
    PullModel(New<NetworkMembersScoreResponseModel>());
}

void GuildMemberScoreGetController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const OrderedMap<std::string, int>& scores = Response<NetworkMembersScoreResponseModel>().progress;
    GuildPvpWarConfig& war = *_guildModel->OwnWar();
    // Walks from the end, so that an erase moves only members already visited. With A, B, C and no
    // score for B, index 2 keeps C, index 1 erases B and C moves to 1, and index 0 keeps A. An
    // empty list starts at -1 and skips the loop.
    for (int index = std::ssize(war.teamProgression) - 1; index >= 0; --index) {
        GuildPvpPlayerProgressionConfig& member = war.teamProgression[index];
        // Find gives a pointer, so a member whose score is 0 is still found and stays; only a
        // missing id leads to removal.
        if (const int* score = scores.Find(member.id)) {
            member.score = *score;
        } else {
            war.teamProgression.erase(war.teamProgression.begin() + index);
        }
    }
    // Sorted after the scores are in and before the signal, so listeners get the final order.
    war.SortGuildPvpTeamProgression();
    _guildModel->memberScoreUpdated.Execute();
}

} // namespace Halberd
