#pragma once

#include "base/object/FunctionRef.h"
#include "server/guilds/GuildStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

/// Guilds: finding, founding, joining and leaving one, its applications, its members' ranks and the leader's mail.
/// Every right is checked here, whatever the client has checked: nobody acts on the leader, only managers (the leader
/// and the officers) answer applications, edit the guild and deal with recruits and soldiers, and only the leader deals
/// with officers and mails members.
class GuildRoutes final : public Routes
{
public:
    GuildRoutes(Player& player, const Form& form, GuildStore& guilds) : Routes(player, form), _guilds(guilds) {}

    static void Register(RouteTable& table, GuildStore& guilds);

private:
    Json DescribeHub();
    Json Search();
    Json DescribeGuild();
    Json CheckName();
    Json Create();
    void Edit();
    Json Apply();
    void CancelApplication();
    Json AcceptApplication();
    void RefuseApplication();
    void Leave();
    void Kick();
    void Promote();
    void Demote();
    void SendMail();

    /// The player as a guild shows them, keeping the rank, join date and donations of `known`.
    GuildMemberRecord Snapshot(const GuildMemberRecord& known = {}) const;

    /// The player's guild, brought up to date with their snapshot and rid of expired applications.
    std::optional<GuildRecord> OwnGuild();
    GuildRecord RequireOwnGuild();
    const GuildMemberRecord& Me(const GuildRecord& guild) const { return guild.members.At(_record.id); }
    bool IsManager(const GuildRecord& guild) const;
    /// Why founding refuses a name, once trimmed, that the form gives as a name; nothing when founding takes it.
    std::optional<RuleError> NameRefusal(const std::string& name) const;

    /// Drops the player's applications to every guild.
    void WithdrawApplications(std::string_view playerId);

    /// The member that the form names, who must be another member of the player's guild.
    GuildMemberRecord& Target(GuildRecord& guild) const;
    void RequireSettled(const GuildMemberRecord& member) const;

    /// The page that the form asks for of the guilds that `list` gives, with the player's applications marked.
    Json Page(FunctionRef<GuildPage(int64_t first, int count)> list) const;
    /// The player's own guild also opens its chat to them.
    Json ClientGuild(const GuildRecord& guild) const;
    Json WithChat(const GuildRecord& guild, Json answer) const;

    /// Writes one of the guild's events into its chat log.
    void Announce(const GuildRecord& guild, std::string_view from, std::string_view memberId) const;
    void RequireLength(const std::string& text, uint32_t limitId, const char* message) const;
    void RemoveExpiredApplications(GuildRecord& guild) const;

    GuildStore& _guilds;
};

} // namespace GameServer
