/*
 * Sends a guild application or its withdrawal, and the acceptance or refusal of an applicant, then
 * brings the local guild records in line when the server has answered. The served event is read
 * twice: for the parameters, and again on success to find the record to change. Applying and
 * accepting push an activity with a response model of their own, while withdrawing and refusing
 * set `_route` and GetParams and leave the push to the base class. Records change before the
 * signals go out, so listeners find the new state.
 */
#include "game/meta/guild/GuildApplicationControllers.h"

#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void ApplyToGuildController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::GUILD_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
    PushActivity(Activity{
        .name = RouteHelper::GUILD_APPLY, .parameters = _params, .model = New<NetworkApplyToGuildResponseModel>()});
}

// The guild's state as held locally decides what the answer means. For a state that is neither
// open nor invite only no record changes, yet the signal still goes out with true.
void ApplyToGuildController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& answer = Response<NetworkApplyToGuildResponseModel>();
    const std::string& guildId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    GuildModel& guilds = *_guildModel;
    // The index shares its records with the searched list, so what changes through this one shows
    // in the list too.
    const Ref<GuildConfig> guild = guilds.idToGuild.At(guildId);
    if (guild->state == GuildStatus::OPEN) {
        guilds.ownGuild = answer.guild;
        if (guilds.ownGuild) {
            // The guild's screen shows it with the player among its members, which the record it had did not hold.
            guilds.ownGuild->RefreshMemberLists();
            guilds.selectedGuild = guilds.ownGuild;
        }
    } else if (guild->state == GuildStatus::INVITE_ONLY) {
        // CancelGuildApplyController later finds the guild in the searched list by this id.
        guild->applicationId = answer.applicationId;
        guild->appliedAt = answer.appliedAt;
        // The selected guild can be another object than the listed one, because the answer about a
        // single guild brings its own record. The id is therefore written to both.
        if (guilds.selectedGuild) {
            guilds.selectedGuild->applicationId = answer.applicationId;
        }
    }
    guilds.guildApplicationUpdated.Execute(true, guildId, guild.Get());
}

void CancelGuildApplyController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_APPLICATION_CANCEL;
}

void CancelGuildApplyController::GetParams()
{
    _params.Set(RouteHelper::APPLICATION_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
}

// The event's reference is an application's id here, not a guild's, so the searched list is
// scanned for the guild that holds it. The first match ends the scan; without one, nothing changes
// and no signal goes out.
void CancelGuildApplyController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const std::string& applicationId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    GuildModel& guilds = *_guildModel;
    for (const Ref<GuildConfig>& guild : guilds.searchedGuilds) {
        if (guild->applicationId != applicationId) {
            continue;
        }
        guild->applicationId.clear();
        if (guilds.selectedGuild) {
            guilds.selectedGuild->applicationId.clear();
        }
        guilds.guildApplicationUpdated.Execute(false, guild->id, guild.Get());
        return;
    }
}

void AcceptGuildApplyController::CreationComplete()
{
    Super::CreationComplete();
    _dateModel = GetTesselModel<DateModel>(this);
}

void AcceptGuildApplyController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::APPLICATION_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
    PushActivity(Activity{.name = RouteHelper::GUILD_APPLICATION_ACCEPT,
                          .parameters = _params,
                          .model = New<NetworkAcceptGuildApplyResponseModel>()});
}

// Only the new member's id comes from the answer. The rest is copied from the application held
// locally or set here.
void AcceptGuildApplyController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const std::string& applicationId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    GuildConfig& guild = *_guildModel->ownGuild;
    // This refers into the guild's applications, so the removal below has to wait until the last
    // field is copied.
    const GuildApplicationConfig& application = *guild.applications.At(applicationId);

    const auto member = New<GuildMemberConfig>();
    member->username = application.username;
    member->hashtag = application.hashtag;
    member->portrait = application.portrait;
    member->level = application.level;
    member->pvpPoints = application.pvpPoints;
    member->power = application.power;
    member->connectedAt = application.connectedAt;
    member->rank = GuildRank::RECRUIT;
    member->createdAt = _dateModel->GetCurrentServerUtcDateTime().ToText();

    guild.members.Set(Response<NetworkAcceptGuildApplyResponseModel>().id, member);
    guild.applications.Remove(applicationId);
    // Runs after both the members and the applications have changed, and before the signals that
    // make listeners read them.
    guild.RefreshMemberLists();
    _guildModel->ownGuildUpdated.Execute();
    _guildModel->guildApplicationAccepted.Execute();
}

void RefuseGuildApplyController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_APPLICATION_REFUSE;
}

void RefuseGuildApplyController::GetParams()
{
    _params.Set(RouteHelper::APPLICATION_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
}

void RefuseGuildApplyController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildConfig& guild = *_guildModel->ownGuild;
    guild.applications.Remove(ServedEvent<GuildReferenceNetworkEvent>().reference);
    guild.RefreshMemberLists();
    _guildModel->ownGuildUpdated.Execute();
}

} // namespace Halberd
