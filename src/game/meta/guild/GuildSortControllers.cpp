/*
 * Reorders the selected guild's own lists in place, so a guild must be selected before either
 * controller runs. The sorts are stable: entries with equal keys keep the order they had, so
 * sorting by donation and then by power leaves members of equal power in donation order.
 */
#include "game/meta/guild/GuildSortControllers.h"

#include "base/containers/Lists.h"
#include "base/time/DateTime.h"
#include "game/data/guild/GuildModel.h"
#include "game/flow/events/GuildEvents.h"

namespace Halberd {

void SortGuildMembersController::CreationComplete()
{
    _guildModel = GetModel<GuildModel>();
}

void SortGuildMembersController::Execute()
{
    std::vector<Ref<GuildMemberConfig>>& members = _guildModel->selectedGuild->sortedMembers;
    // A type without a case here leaves the members in their present order.
    switch (GetEvent<SortGuildMembersEvent>()->type) {
    case GuildMemberSortingType::TEAM_POWER:
        StableSortByDescending(members, [](const Ref<GuildMemberConfig>& member) { return member->power; });
        break;
    case GuildMemberSortingType::PVP_RANK:
        StableSortByDescending(members, [](const Ref<GuildMemberConfig>& member) { return member->pvpPoints; });
        break;
    case GuildMemberSortingType::DONATION:
        StableSortByDescending(members, [](const Ref<GuildMemberConfig>& member) { return member->totalDonation; });
        break;
    case GuildMemberSortingType::GUILD_PVP_POINTS:
        StableSortByDescending(members, [](const Ref<GuildMemberConfig>& member) { return member->guildPvpPoints; });
        break;
    }
}

void SortGuildApplicationsController::CreationComplete()
{
    _guildModel = GetModel<GuildModel>();
}

void SortGuildApplicationsController::Execute()
{
    StableSortBy(_guildModel->selectedGuild->sortedApplications, [](const Ref<GuildApplicationConfig>& application) {
        // A date that cannot be parsed counts as the earliest possible one, so such an application
        // sorts to the front.
        return DateTime::TryParse(application->appliedAt).value_or(DateTime::MinValue());
    });
}

} // namespace Halberd
