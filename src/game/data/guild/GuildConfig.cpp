/*
 * Maps guild data to fields and then completes the records with what the mapping leaves out.
 * Members and applications are held in maps by id, and RefreshMemberLists copies those keys into
 * the records, adds the season's points and fills the lists. It has to run again whenever the maps
 * or the season change, as nothing here calls it.
 */
#include "game/data/guild/GuildConfig.h"

#include "game/data/SyncMarks.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"

namespace Halberd {

// applicationId has no field here, as it comes from the key in the applications map; "_id" is the
// applicant's own.
void GuildApplicationConfig::Describe(TypeBuilder<GuildApplicationConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &GuildApplicationConfig::id);
    type.Field("username", &GuildApplicationConfig::username);
    type.Field("hashtag", &GuildApplicationConfig::hashtag);
    type.Field("level", &GuildApplicationConfig::level);
    type.Field("pvpPoints", &GuildApplicationConfig::pvpPoints);
    type.Field("power", &GuildApplicationConfig::power);
    type.Field("portrait", &GuildApplicationConfig::portrait);
    type.Field("connectedAt", &GuildApplicationConfig::connectedAt);
    type.Field("appliedAt", &GuildApplicationConfig::appliedAt);
    type.Field("totalPvpPoints", &GuildApplicationConfig::totalPvpPoints);
    type.Field("totalDonation", &GuildApplicationConfig::totalDonation);
}

void GuildChatConfig::Describe(TypeBuilder<GuildChatConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &GuildChatConfig::id);
    type.Field("cluster", &GuildChatConfig::cluster);
    type.Field("qorvmobiAccessToken", &GuildChatConfig::qorvmobiAccessToken);
}

// sortedMembers and sortedApplications are not mapped: they do not reflect newly read maps until
// RefreshMemberLists has run.
void GuildConfig::Describe(TypeBuilder<GuildConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &GuildConfig::id);
    type.Field("name", &GuildConfig::name);
    type.Field("icon", &GuildConfig::icon);
    type.Field("collectionPower", &GuildConfig::collectionPower);
    type.Field("state", &GuildConfig::state);
    type.Field("numberOfMembers", &GuildConfig::numberOfMembers);
    type.Field("description", &GuildConfig::description);
    type.Field("country", &GuildConfig::country);
    type.Field("motd", &GuildConfig::motd);
    type.Field("createdAt", &GuildConfig::createdAt);
    type.Field("chat", &GuildConfig::chat);
    type.Field("rankId", &GuildConfig::rankId);
    type.Field("tokenRequestDate", &GuildConfig::tokenRequestDate);
    type.Field("members", &GuildConfig::members);
    type.Field("applications", &GuildConfig::applications);
    type.Field("applicationId", &GuildConfig::applicationId);
    type.Field("appliedAt", &GuildConfig::appliedAt);
    type.Field("season", &GuildConfig::season);
    type.Field("war", &GuildConfig::war);
    type.Field("warReady", &GuildConfig::warReady);
    type.Field("warState", &GuildConfig::warState);
    type.Field("warStateEnd", &GuildConfig::warStateEnd);
    type.Field("warRank", &GuildConfig::warRank);
}

void GuildConfig::RefreshMemberLists()
{
    // Without a season the points stay as they are. Contributors who are not among the members are
    // skipped, and members who are not among the contributors keep the points they had.
    if (season) {
        for (const Ref<GuildPvpWarPlayerLeaderboardConfig>& contributor : season->topContributors) {
            if (const Ref<GuildMemberConfig>* member = members.Find(contributor->id)) {
                (*member)->guildPvpPoints = contributor->points;
            }
        }
    }

    for (const auto& [playerId, member] : members) {
        member->id = playerId;
    }
    // The list shares its records with the map, so a change to a member shows in both. Assigning
    // replaces the whole list and loses any order given to it before, so sorting has to come after
    // this call. The same holds for the applications below.
    sortedMembers = members.Values();

    for (const auto& [key, application] : applications) {
        application->applicationId = key;
    }
    sortedApplications = applications.Values();
}

} // namespace Halberd
