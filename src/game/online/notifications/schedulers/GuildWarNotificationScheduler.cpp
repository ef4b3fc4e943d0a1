/*
 * Schedules from the guild's current war phase, each time the guild's information is updated and
 * on each Update(). TryScheduleGuildNotification() stores the computed date in a member before it
 * calls ScheduleNotification(), which reads it back through ComputeNextDate(). Repeated calls are
 * harmless to the count, as each replaces the one before.
 */
#include "game/online/notifications/schedulers/GuildWarNotificationScheduler.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/guild/GuildModel.h"

#include <fmt/format.h>

namespace Halberd {

GuildPvpState GuildWarNotificationScheduler::SchedulerImpact() const
{
    switch (Config().id) {
    case NotificationType::GUILD_ENLISTMENT_ENDING:
        return GuildPvpState::ENLISTMENT;
    case NotificationType::GUILD_WAR_ENDING:
        return GuildPvpState::WAR;
    // Other types match no phase, since NONE is turned away before the comparison.
    default:
        return GuildPvpState::NONE;
    }
}

void GuildWarNotificationScheduler::OnBindModel()
{
    if (GuildModel* guilds = GetModel<GuildModel>()) {
        guilds->guildHubInfoUpdated.Bind({this, &Self::TryScheduleGuildNotification});
    }
}

void GuildWarNotificationScheduler::OnUnbindModel()
{
    if (GuildModel* guilds = GetModel<GuildModel>()) {
        guilds->guildHubInfoUpdated.UnbindAll(this);
    }
}

void GuildWarNotificationScheduler::TryScheduleGuildNotification()
{
    const GuildModel* guilds = GetModel<GuildModel>();
    // Update() may come while the scheduler is unbound, and the models it was last bound to can
    // still be found then. Hence the test of the bound state.
    if (!IsInitialized() || !guilds || !guilds->ownGuild) {
        return;
    }
    const GuildConfig& guild = *guilds->ownGuild;
    if (guild.warState == GuildPvpState::NONE || guild.warState != SchedulerImpact()) {
        return;
    }

    if (guild.warStateEnd.empty()) {
        LiveLogger::LogWarning(fmt::format("Cannot schedule Guild {0} notification due to null or empty end date.",
                                           EnumName(guild.warState)));
    } else if (const std::optional<DateTime> end = DateTime::TryParse(guild.warStateEnd)) {
        // An end read as 18:00 UTC is 20:00 in a zone two hours ahead, so the notification is due
        // at 19:00 local time. A text that cannot be parsed schedules nothing and is not logged.
        _notificationDateTime = end->ToLocalTime().AddHours(-1);
        ScheduleNotification();
    }
}

} // namespace Halberd
