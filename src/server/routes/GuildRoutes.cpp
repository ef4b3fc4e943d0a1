/*
 * Answers the guild requests of one player: the hub, search, founding, applications, ranks and
 * mail. The store hands out guild records as copies, so a route checks the form and the player's
 * rights, changes its copy, and must save it for the change to last. Routes that act on the
 * player's guild get it through OwnGuild or RequireOwnGuild, which also refresh the player's entry
 * and drop expired applications. WithdrawApplications saves guilds by itself, so a route that
 * holds a copy across that call has to load it again. A failed check leaves the route by throwing
 * a RuleError.
 */
#include "server/routes/GuildRoutes.h"

#include "base/text/Strings.h"
#include "game/data/guild/GuildChatSenders.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/guilds/GuildWarAnswers.h"
#include "server/guilds/GuildWarClock.h"
#include "server/http/UtcText.h"
#include "server/routes/GachaRoutes.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

using enum RuleCode;
using namespace ConstantsIdHelper;

// Apply lets a player into an open guild at once; with any other state it files an application.
constexpr int STATE_OPEN = 0;
constexpr int STATE_ON_REQUEST = 1;
// Page refuses a larger quantity, which bounds the guilds that one answer can hold.
constexpr int MAX_PAGE_SIZE = 100;
// How long after joining a member's rank stays fixed; see RequireSettled.
constexpr double SETTLING_HOURS = 24;

/// Characters, as the player counts them.
int Length(std::string_view text)
{
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, so only the other bytes
    // count. "é" is the two bytes C3 A9 and counts as 1. A combining mark is a code point of its
    // own and counts too.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string ToUtc(DateTime time)
{
    return ToUtcText(time);
}

} // namespace

void GuildRoutes::Register(RouteTable& table, GuildStore& guilds)
{
    // Turns a member function into a route that builds a fresh GuildRoutes for each request, so no
    // state passes from one request to the next. A route without a result answers an empty object.
    // The store is held by reference and has to outlive the table.
    const auto bind = [&guilds]<class Result>(Result (GuildRoutes::*route)()) -> RouteTable::Route {
        return [&guilds, route](Player& player, const Form& form) -> Json {
            GuildRoutes group(player, form, guilds);
            if constexpr (std::is_void_v<Result>) {
                (group.*route)();
                return Json::Members();
            } else {
                return (group.*route)();
            }
        };
    };
    table.Activity(RouteHelper::GUILD_HUB, bind(&GuildRoutes::DescribeHub));
    table.Activity(RouteHelper::GUILD_SEARCH, bind(&GuildRoutes::Search));
    // The trailing slash makes this a prefix: DescribeGuild reads the guild's id from what follows
    // it.
    table.Pull(std::string(RouteHelper::GUILD_INFO) + "/", bind(&GuildRoutes::DescribeGuild));
    table.Activity(RouteHelper::GUILD_CHECK_NAME, bind(&GuildRoutes::CheckName));
    table.Activity(RouteHelper::GUILD_CREATE, bind(&GuildRoutes::Create));
    table.Activity(RouteHelper::GUILD_EDIT, bind(&GuildRoutes::Edit));
    table.Activity(RouteHelper::GUILD_APPLY, bind(&GuildRoutes::Apply));
    table.Activity(RouteHelper::GUILD_APPLICATION_CANCEL, bind(&GuildRoutes::CancelApplication));
    table.Activity(RouteHelper::GUILD_APPLICATION_ACCEPT, bind(&GuildRoutes::AcceptApplication));
    table.Activity(RouteHelper::GUILD_APPLICATION_REFUSE, bind(&GuildRoutes::RefuseApplication));
    table.Activity(RouteHelper::GUILD_LEAVE, bind(&GuildRoutes::Leave));
    table.Activity(RouteHelper::GUILD_KICK, bind(&GuildRoutes::Kick));
    table.Activity(RouteHelper::GUILD_PROMOTE, bind(&GuildRoutes::Promote));
    table.Activity(RouteHelper::GUILD_DEMOTE, bind(&GuildRoutes::Demote));
    table.Activity(RouteHelper::GUILD_INBOX, bind(&GuildRoutes::SendMail));
}

/// The own guild comes with its war, brought up to now.
Json GuildRoutes::DescribeHub()
{
    const GuildWarAnswers war(_rules, _guilds, _player.now);
    Json season = war.Season();
    season.Set("gachaSale", GachaRoutes(_player, _form).Offer(_rules.guildWar.gachaOfferId));
    Json answer = Json::Members{{"season", std::move(season)}, {"ranks", Json::Members()}};
    if (std::optional<GuildRecord> guild = OwnGuild()) {
        // The clock has to run before the answers below, which read the war out of this same
        // record.
        GuildWarClock(_rules, _guilds, _player.now).Advance(*guild, _record);
        answer.Set("guild", WithChat(*guild, war.OwnGuild(*guild, IsManager(*guild), _record.id)));
        answer.Set("playerWar", war.PlayerWar(*guild, _record.id));
        return answer;
    }
    // The guilds that are not full (GuildRecord::IsFull).
    const GuildCriteria withRoom = {.membersBelow = _rules.IntConstant(GHUB_GUILD_MEMBERS_MAX)};
    Json page = Page([&](int64_t first, int count) { return _guilds.List(withRoom, first, count); });
    // The page's fields go into the answer itself, beside the season and the ranks, not into an
    // object of their own.
    for (auto& [key, value] : page.AsObject()) {
        answer.Set(key, std::move(value));
    }
    return answer;
}

Json GuildRoutes::Search()
{
    const std::string& text = _form.Text(RouteHelper::SEARCH);
    // A field that the form leaves out gives no limit at all, which is different from a limit of
    // 0.
    const auto limit = [&](const char* field) {
        return _form.Contains(field) ? std::optional(_form.Get<int>(field)) : std::nullopt;
    };
    const std::optional<int> memberLimit = limit(RouteHelper::MEMBER_LIMIT);
    const std::optional<int> state = limit(RouteHelper::STATE);
    const std::optional<int> powerLimit = limit(RouteHelper::POWER_LIMIT);
    const std::optional<int> minPvpScore = limit(RouteHelper::MIN_PVP_SCORE);
    const std::string country = _form.Contains(RouteHelper::COUNTRY) ? _form.Text(RouteHelper::COUNTRY) : "";

    // A guild's PvP points are its trophies of the season, as its rank and the season's board show them.
    const GuildCriteria criteria = {.namePart = std::string(Strings::Trim(text)),
                                    .membersBelow = memberLimit,
                                    .state = state,
                                    .country = country,
                                    .powerBelow = powerLimit,
                                    .trophiesFrom = minPvpScore,
                                    .season = GuildWarClock::SeasonIdAt(_player.now)};
    return Page([&](int64_t first, int count) { return _guilds.List(criteria, first, count); });
}

Json GuildRoutes::DescribeGuild()
{
    // Called for its effect: it saves the player's refreshed entry, so that a player who looks up
    // their own guild finds it up to date.
    OwnGuild();
    std::optional<GuildRecord> guild = _guilds.Find(_form.Text(RouteTable::IDENTIFIER));
    Require(guild.has_value(), UNKNOWN_REFERENCE, "There is no such guild");
    // Only this copy loses them, as nothing here saves the guild; they are merely left out of the
    // answer.
    RemoveExpiredApplications(*guild);
    return Json::Members{{"guild", ClientGuild(*guild)}};
}

/// Only a name that founding would take is unique: case, the blanks around it, a run of blanks for one and characters
/// that look alike do not tell two names apart.
Json GuildRoutes::CheckName()
{
    const std::string& text = _form.Text(RouteHelper::NAME);
    // IsName comes first, so only a text that passes as a name is trimmed and judged. A name that
    // is too long also answers false here, where Create throws the reason.
    return Json::Members{{"unique", Form::IsName(text) && !NameRefusal(Form::Trimmed(text))}};
}

Json GuildRoutes::Create()
{
    Require(!OwnGuild(), ALREADY_DONE, "The player already has a guild");
    const std::string name = _form.Name(RouteHelper::NAME);
    if (std::optional<RuleError> refusal = NameRefusal(name)) {
        throw *refusal;
    }

    GuildRecord guild;
    // Guilds and applications draw on the same counter, so the numbers of the guilds alone can
    // have gaps: guild-7, application-8, guild-9.
    guild.id = fmt::format("guild-{}", _guilds.NextNumber());
    guild.name = name;
    guild.createdAt = _player.now;
    guild.members.Add(_record.id, Snapshot());
    // The rank has to be set before Edit runs, which lets only managers through.
    guild.members.At(_record.id).rank = GuildRank::LEADER;
    guild.members.At(_record.id).createdAt = _player.now;
    // Edit looks the guild up in the store by its member, so the guild must be there first.
    _guilds.Save(guild);
    Edit();

    _player.Spend(ItemIdHelper::GOLD, _rules.IntConstant(GHUB_GUILD_CREATION_COST));
    // A founder has a guild now, so their open applications elsewhere lapse, as they do when a
    // player joins one.
    WithdrawApplications(_record.id);
    // Loaded again because Edit saved a copy of its own: the local record still lacks the
    // description, icon, state and country.
    return Json::Members{{"guild", ClientGuild(*_guilds.Find(guild.id))}};
}

// Also the second half of Create, which sends these fields in the same form. Every check comes
// before the first assignment, and the message of the day, unlike the description, may be blank.
void GuildRoutes::Edit()
{
    GuildRecord guild = RequireOwnGuild();
    Require(IsManager(guild), LOCKED, "Only the leader and the officers edit the guild");
    const int state = _form.Get<int>(RouteHelper::STATE);
    Require(state == STATE_OPEN || state == STATE_ON_REQUEST, INVALID_CHOICE, "There is no such status");
    const std::string& description = _form.Text(RouteHelper::DESCRIPTION);
    Require(!Strings::IsBlank(description), INVALID_CHOICE, "A guild needs a description");
    RequireLength(description, GHUB_GUILD_DESC_CHAR_MAX, "The description is too long");
    RequireLength(_form.Text(RouteHelper::MOTD), GHUB_GUILD_MOTD_CHAR_MAX, "The message of the day is too long");
    Require(!_form.Line(RouteHelper::ICON).empty(), INVALID_CHOICE, "A guild needs an icon");

    guild.description = description;
    guild.motd = _form.Text(RouteHelper::MOTD);
    guild.icon = _form.Line(RouteHelper::ICON);
    guild.state = state;
    guild.country = _form.Line(RouteHelper::COUNTRY);
    _guilds.Save(guild);
}

Json GuildRoutes::Apply()
{
    Require(!OwnGuild(), ALREADY_DONE, "The player already has a guild");
    std::optional<GuildRecord> guild = _guilds.Find(_form.Text(RouteHelper::GUILD_ID));
    Require(guild.has_value(), UNKNOWN_REFERENCE, "There is no such guild");
    // Cleared on this copy first, so that the save further down does not write expired
    // applications back.
    RemoveExpiredApplications(*guild);
    Require(!guild->IsFull(_rules.IntConstant(GHUB_GUILD_MEMBERS_MAX)), LOCKED, "The guild is full");

    if (guild->state == STATE_OPEN) {
        // This may save the very guild being joined, without the player's application. The copy
        // from above still holds it, and saving that would bring the application back, hence the
        // second Find.
        WithdrawApplications(_record.id);
        guild = _guilds.Find(guild->id);
        GuildMemberRecord member = Snapshot();
        member.createdAt = _player.now;
        guild->members.Add(_record.id, member);
        // Announce reads the member's entry from the guild, so the member must have been added by
        // now.
        Announce(*guild, GuildChatSenders::SYSTEM_JOIN, _record.id);
        _guilds.Save(*guild);
        return Json::Members{{"guild", ClientGuild(*guild)}};
    }

    // Counts the player's running applications over all guilds. Expired ones are dropped from the
    // copies first, so they neither use up the limit nor block a new application to the same
    // guild. With a limit of 3, a player with two may file a third, and the fourth is refused
    // because 3 < 3 fails.
    int applicationCount = 0;
    for (GuildRecord& other : _guilds.AppliedToBy(_record.id)) {
        RemoveExpiredApplications(other);
        for (const auto& [applicationId, application] : other.applications) {
            Require(application.playerId != _record.id || other.id != guild->id, ALREADY_DONE,
                    "The player has already applied to this guild");
            applicationCount += application.playerId == _record.id ? 1 : 0;
        }
    }
    Require(applicationCount < _rules.IntConstant(GHUB_GUILD_APPLICATION_MAX), LOCKED,
            "The player has as many applications as they may");

    const std::string applicationId = fmt::format("application-{}", _guilds.NextNumber());
    // The snapshot is kept with the application, so that accepting it needs nothing from the
    // applicant's own record.
    guild->applications.Add(applicationId, {_record.id, Snapshot(), _player.now});
    _guilds.Save(*guild);
    return Json::Members{{"applicationId", applicationId}, {"appliedAt", ToUtc(_player.now)}};
}

void GuildRoutes::CancelApplication()
{
    const std::string& applicationId = _form.Text(RouteHelper::APPLICATION_ID);
    for (GuildRecord& guild : _guilds.AppliedToBy(_record.id)) {
        const GuildApplicationRecord* application = guild.applications.Find(applicationId);
        // The id alone is not enough: the same guild can hold other players' applications, and
        // only the applicant may cancel theirs.
        if (application && application->playerId == _record.id) {
            guild.applications.Remove(applicationId);
            _guilds.Save(guild);
            return;
        }
    }
    throw RuleError(UNKNOWN_REFERENCE, "The player has no such application");
}

Json GuildRoutes::AcceptApplication()
{
    GuildRecord guild = RequireOwnGuild();
    Require(IsManager(guild), LOCKED, "Only the leader and the officers answer applications");
    const std::string& applicationId = _form.Text(RouteHelper::APPLICATION_ID);
    // A copy, not a reference, because the guild that holds the application is replaced below,
    // after the application has been withdrawn.
    const GuildApplicationRecord application = Referenced(guild.applications, applicationId);
    Require(!guild.IsFull(_rules.IntConstant(GHUB_GUILD_MEMBERS_MAX)), LOCKED, "The guild is full");
    Require(!_guilds.FindOfMember(application.playerId), ALREADY_DONE, "The applicant has joined another guild");

    // Drops the accepted application together with the applicant's others. That changes this guild
    // in the store, so it is loaded again before the member is added.
    WithdrawApplications(application.playerId);
    guild = *_guilds.Find(guild.id);
    // The new member appears as they were when they applied, until a request of their own
    // refreshes the entry through OwnGuild.
    GuildMemberRecord member = application.applicant;
    member.rank = GuildRank::RECRUIT;
    member.createdAt = _player.now;
    guild.members.Add(application.playerId, member);
    Announce(guild, GuildChatSenders::SYSTEM_JOIN, application.playerId);
    _guilds.Save(guild);
    return Json::Members{{"id", application.playerId}};
}

void GuildRoutes::RefuseApplication()
{
    GuildRecord guild = RequireOwnGuild();
    Require(IsManager(guild), LOCKED, "Only the leader and the officers answer applications");
    const std::string& applicationId = _form.Text(RouteHelper::APPLICATION_ID);
    // Only the check matters here: an id that the guild does not know is refused before the
    // removal.
    Referenced(guild.applications, applicationId);
    guild.applications.Remove(applicationId);
    _guilds.Save(guild);
}

void GuildRoutes::Leave()
{
    GuildRecord guild = RequireOwnGuild();
    // The member is taken out of this record, so the save has to follow.
    _guilds.RemoveMember(guild, _record.id, GuildChatSenders::SYSTEM_LEAVE, _player.now);
    _guilds.Save(guild);
}

void GuildRoutes::Kick()
{
    GuildRecord guild = RequireOwnGuild();
    // Target has already refused the player themselves, a stranger to the guild and an outdated
    // rank before the right to remove is judged.
    Require(Me(guild).MayPutOut(Target(guild)), LOCKED, "The player may not put this member out");
    _guilds.RemoveMember(guild, _form.Text(RouteHelper::PLAYER_ID), GuildChatSenders::SYSTEM_KICK, _player.now);
    _guilds.Save(guild);
}

void GuildRoutes::Promote()
{
    GuildRecord guild = RequireOwnGuild();
    // A reference into the local guild, so the new rank is stored by saving that guild.
    GuildMemberRecord& target = Target(guild);
    const GuildRank myRank = Me(guild).rank;
    // Two steps exist: a manager makes a soldier an officer, and the leader makes an officer the
    // leader. A recruit matches neither and is refused, even for the leader.
    const bool isAllowed = (target.rank == GuildRank::SOLDIER && IsManager(guild)) ||
                           (target.rank == GuildRank::OFFICER && myRank == GuildRank::LEADER);
    Require(isAllowed, LOCKED, "The player may not promote this member");
    RequireSettled(target);

    // The lead is handed over, not shared.
    if (target.rank == GuildRank::OFFICER) {
        guild.members.At(_record.id).rank = GuildRank::OFFICER;
    }
    // Relies on soldier, officer and leader having consecutive values in GuildRank.
    target.rank = static_cast<GuildRank>(static_cast<int>(target.rank) + 1);
    Announce(guild, GuildChatSenders::SYSTEM_PROMOTE, _form.Text(RouteHelper::PLAYER_ID));
    _guilds.Save(guild);
}

void GuildRoutes::Demote()
{
    GuildRecord guild = RequireOwnGuild();
    GuildMemberRecord& target = Target(guild);
    // The only way down is from officer to soldier, and only the leader may take it.
    Require(target.rank == GuildRank::OFFICER && Me(guild).rank == GuildRank::LEADER, LOCKED,
            "The player may not demote this member");
    RequireSettled(target);
    target.rank = GuildRank::SOLDIER;
    Announce(guild, GuildChatSenders::SYSTEM_DEMOTE, _form.Text(RouteHelper::PLAYER_ID));
    _guilds.Save(guild);
}

void GuildRoutes::SendMail()
{
    const GuildRecord guild = RequireOwnGuild();
    Require(Me(guild).rank == GuildRank::LEADER, LOCKED, "Only the leader mails members");
    const std::vector<std::string> recipients = _form.Texts(RouteHelper::RECIPIENTS);
    Require(!Strings::IsBlank(_form.Text(RouteHelper::BODY)), INVALID_CHOICE, "A mail needs a text");
    // A mail to one member has its own limit; any other number of recipients falls under the group
    // limit.
    const uint32_t limitId = recipients.size() == 1 ? GHUB_GUILD_DMSG_CHAR_MAX : GHUB_GUILD_GMSG_CHAR_MAX;
    RequireLength(_form.Text(RouteHelper::BODY), limitId, "The mail is too long");
    for (const std::string& recipient : recipients) {
        Require(guild.members.Contains(recipient) && recipient != _record.id, UNKNOWN_REFERENCE,
                "A recipient is not another member of the guild");
        _guilds.AddMail({
            .guildId = guild.id,
            .senderId = _record.id,
            .recipientId = recipient,
            .title = _form.Line(RouteHelper::TITLE),
            .subtitle = _form.Line(RouteHelper::SUBTITLE),
            .body = _form.Text(RouteHelper::BODY),
            .sentAt = _player.now,
        });
    }
}

// Builds on `known`, so whatever is not overwritten here stays as the guild had it.
GuildMemberRecord GuildRoutes::Snapshot(const GuildMemberRecord& known) const
{
    GuildMemberRecord member = known;
    member.username = _record.username;
    member.hashtag = _record.hashtag;
    member.portrait = std::to_string(_record.portrait);
    member.level = _record.playerLevel;
    // Starts from zero because `known` brings the last sum along. Soldiers of 300 and 200 would
    // otherwise turn a stored 500 into 1000 at the next refresh.
    member.power = 0;
    for (const auto& [soldierId, soldier] : _record.soldierIdToSoldierProgression) {
        member.power += _rules.WorkOutPower(*soldier);
    }
    member.connectedAt = _record.connectedAt;
    return member;
}

// Saves on each call that finds a guild, even for a request that only reads. The record returned
// matches what was saved, so the caller can go on changing it.
std::optional<GuildRecord> GuildRoutes::OwnGuild()
{
    std::optional<GuildRecord> guild = _guilds.FindOfMember(_record.id);
    if (guild) {
        guild->members.At(_record.id) = Snapshot(Me(*guild));
        RemoveExpiredApplications(*guild);
        _guilds.Save(*guild);
    }
    return guild;
}

GuildRecord GuildRoutes::RequireOwnGuild()
{
    std::optional<GuildRecord> guild = OwnGuild();
    Require(guild.has_value(), LOCKED, "The player has no guild");
    // The move is spelt out because returning what an optional holds would copy it otherwise.
    return std::move(*guild);
}

// Returns the error instead of throwing it, so that CheckName can turn it into an answer while
// Create throws it. The store is asked last, once the name is neither empty nor too long.
std::optional<RuleError> GuildRoutes::NameRefusal(const std::string& name) const
{
    if (name.empty()) {
        return RuleError(INVALID_CHOICE, "A guild needs a name");
    }
    if (Length(name) > _rules.IntConstant(GHUB_GUILD_NAME_CHAR_MAX)) {
        return RuleError(INVALID_CHOICE, "The name is too long");
    }
    if (_guilds.IsNameTaken(name)) {
        return RuleError(ALREADY_DONE, "Another guild has this name");
    }
    return std::nullopt;
}

bool GuildRoutes::IsManager(const GuildRecord& guild) const
{
    // Find rather than At, since ClientGuild also asks this about guilds that the player is not
    // in; they are no manager there. The comparison needs GuildRank to run upwards, with the
    // leader above the officers.
    const GuildMemberRecord* me = guild.members.Find(_record.id);
    return me && me->rank >= GuildRank::OFFICER;
}

void GuildRoutes::WithdrawApplications(std::string_view playerId)
{
    for (GuildRecord& guild : _guilds.AppliedToBy(playerId)) {
        bool hasApplied = false;
        // Walks the keys and looks each application up, because entries are removed along the way.
        for (const std::string& applicationId : guild.applications.Keys()) {
            if (guild.applications.At(applicationId).playerId == playerId) {
                guild.applications.Remove(applicationId);
                hasApplied = true;
            }
        }
        // A guild is written only if something was dropped. A caller that holds its own copy of
        // such a guild must load it again before saving.
        if (hasApplied) {
            _guilds.Save(guild);
        }
    }
}

GuildMemberRecord& GuildRoutes::Target(GuildRecord& guild) const
{
    const std::string& playerId = _form.Text(RouteHelper::PLAYER_ID);
    Require(playerId != _record.id, INVALID_CHOICE, "The player cannot act on themselves");
    GuildMemberRecord& target = Referenced(guild.members, playerId);
    // The form may say which rank the client saw. If a promotion is sent twice with the rank of
    // soldier, the second finds an officer and is refused instead of promoting again.
    if (_form.Contains(RouteHelper::RANK)) {
        Require(_form.Get<int>(RouteHelper::RANK) == static_cast<int>(target.rank), INVALID_CHOICE,
                "The member's rank has changed");
    }
    return target;
}

void GuildRoutes::RequireSettled(const GuildMemberRecord& member) const
{
    // The limit is inclusive: who joined at noon can be promoted or demoted from noon of the next
    // day.
    Require(member.createdAt.AddHours(SETTLING_HOURS) <= _player.now, LOCKED, "The member joined less than a day ago");
}

Json GuildRoutes::Page(FunctionRef<GuildPage(int64_t first, int count)> list) const
{
    // Pages count from 0, so page 2 with a quantity of 20 starts at guild 40.
    const int page = _form.Get<int>(RouteHelper::PAGE);
    const int quantity = _form.Get<int>(RouteHelper::QUANTITY);
    Require(page >= 0 && quantity > 0 && quantity <= MAX_PAGE_SIZE, INVALID_CHOICE, "There is no such page");
    // In 64 bits, where the last page of the largest count still fits.
    const GuildPage listed = list(int64_t{page} * quantity, quantity);
    const int64_t count = listed.fitting;
    const GuildWarAnswers war(_rules, _guilds, _player.now);
    Json::Array entries;
    for (const GuildRecord& guild : listed.guilds) {
        // The entry is the view for someone who is not a manager, even when the player manages the
        // listed guild. Their own application is added below, so that the client can cancel it.
        Json entry = guild.ToClientJson(false);
        entry.Set("season", war.ListedSeason(guild));
        for (const auto& [applicationId, application] : guild.applications) {
            if (application.playerId == _record.id) {
                entry.Set("applicationId", applicationId);
                entry.Set("appliedAt", ToUtc(application.appliedAt));
            }
        }
        entries.push_back(std::move(entry));
    }
    // The page count rounds up: 45 guilds at 20 a page give (45 + 19) / 20 = 3, and no guilds give
    // 0. The active guilds are the store's total, whatever the criteria were.
    return Json::Members{
        {"maxPage", (count + quantity - 1) / quantity},
        {"currentPage", page},
        {"guilds", std::move(entries)},
        {"activeGuildsCount", _guilds.Count()},
    };
}

Json GuildRoutes::ClientGuild(const GuildRecord& guild) const
{
    return WithChat(guild, guild.ToClientJson(IsManager(guild), _record.id));
}

Json GuildRoutes::WithChat(const GuildRecord& guild, Json answer) const
{
    // Chat access is worked out for members only, so looking at another guild does not open its
    // chat.
    if (guild.members.Contains(_record.id)) {
        answer.Set("chat", _guilds.Chat().AccessOf(guild, _record.id));
    }
    return answer;
}

void GuildRoutes::Announce(const GuildRecord& guild, std::string_view from, std::string_view memberId) const
{
    // Takes the member's entry from the guild, so call this while they are in it: after adding a
    // member, and after setting a new rank if the entry is to show it.
    _guilds.Chat().Announce(guild, GuildChat::LOG_BUCKET, from, memberId, guild.members.At(memberId), _player.now);
}

void GuildRoutes::RequireLength(const std::string& text, uint32_t limitId, const char* message) const
{
    // The limit is given as a constant's id, not as a number, and counts characters rather than
    // bytes.
    Require(Length(text) <= _rules.IntConstant(limitId), INVALID_CHOICE, message);
}

// Changes only the record passed in; whether the removal lasts depends on the caller saving it.
void GuildRoutes::RemoveExpiredApplications(GuildRecord& guild) const
{
    const double timeoutMinutes = _rules.IntConstant(GHUB_GUILD_PENDING_TIMEOUT);
    for (const std::string& applicationId : guild.applications.Keys()) {
        // The limit is inclusive: with a timeout of 60 minutes, an application from 10:00 is gone
        // at 11:00.
        if (guild.applications.At(applicationId).appliedAt.AddMinutes(timeoutMinutes) <= _player.now) {
            guild.applications.Remove(applicationId);
        }
    }
}

} // namespace GameServer
