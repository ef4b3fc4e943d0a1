/*
 * Answers a player's inbox out of two sources that are kept apart: mails whose read and collected
 * flags sit in the player's record, and guild mails, which the guild store holds together with
 * their own read flag. Listing, counting, opening and claiming everything walk both sources, while
 * a single claim looks at the first alone. A change to the first kind is made on the record in
 * place, but a change to a guild mail is made on a copy and has to be saved back to the store.
 */
#include "server/routes/MailRoutes.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "server/http/UtcText.h"

namespace GameServer {
namespace {

/// Before a guild mail's number, so that its id is no starting mail's.
constexpr std::string_view GUILD_MAIL_PREFIX = "guild-mail-";

// Number 7 becomes "guild-mail-7". DescribeMail finds a mail by building this id again and
// comparing the texts, so the list and the lookup must both go through here.
std::string GuildMailId(int id)
{
    return std::string(GUILD_MAIL_PREFIX) + std::to_string(id);
}

} // namespace

using enum RuleCode;

void MailRoutes::Register(RouteTable& table, GuildStore& guilds)
{
    // Wraps a method as a route that builds a new MailRoutes for each request. The store is
    // captured by reference, so it has to outlive the table.
    const auto bind = [&guilds](Json (MailRoutes::*route)()) -> RouteTable::Route {
        return
            [&guilds, route](Player& player, const Form& form) { return (MailRoutes(player, form, guilds).*route)(); };
    };
    table.Pull(RouteHelper::MAIL_BOX, bind(&MailRoutes::ListMails));
    table.Pull(std::string(RouteHelper::DETAILED_MAIL) + "/", bind(&MailRoutes::DescribeMail));
    table.Activity(RouteHelper::MAIL_CLAIM, bind(&MailRoutes::CollectMail));
    table.Activity(RouteHelper::MAIL_CLAIM_ALL, bind(&MailRoutes::CollectAllMails));
}

std::vector<StoredGuildMail> MailRoutes::GuildMails() const
{
    std::vector<StoredGuildMail> mails = _guilds.MailsTo(_record.id);
    std::erase_if(mails, [&](const StoredGuildMail& stored) {
        // The limit itself counts as expired: a mail sent on 1 March at noon is gone from 31 March
        // at noon.
        return stored.mail.sentAt.AddDays(GUILD_MAIL_EXPIRY) <= _player.now;
    });
    return mails;
}

/// Sent by a member of the guild as they stand now, or by one who has left it, of whom only the id is known.
Json MailRoutes::DescribeGuildMailEntry(const StoredGuildMail& stored) const
{
    const GuildMailRecord& mail = stored.mail;
    // The guild may no longer be found, in which case the sender is given by id alone and the icon
    // stays empty.
    const std::optional<GuildRecord> guild = _guilds.Find(mail.guildId);
    const GuildMemberRecord* sender = guild ? guild->members.Find(mail.senderId) : nullptr;
    const Json from =
        sender ? GuildRecord::ToChatMemberJson(mail.senderId, *sender) : Json(Json::Members{{"_id", mail.senderId}});
    return Json::Members{{"id", GuildMailId(stored.id)},
                         {"from", from},
                         {"title", mail.title},
                         {"subtitle", mail.subtitle},
                         {"read", mail.read},
                         {"important", false},
                         {"icon", guild ? guild->icon : ""},
                         {"date", ToUtcText(mail.sentAt)},
                         {"expiry", GUILD_MAIL_EXPIRY}};
}

std::vector<const InboxMail*> MailRoutes::Mails() const
{
    // The pointers lead into the rules and the player's record, so they hold only while neither
    // list of mails changes.
    std::vector<const InboxMail*> mails;
    for (const InboxMail& mail : _rules.startingMails) {
        mails.push_back(&mail);
    }
    for (const InboxMail& mail : _record.personalMails) {
        mails.push_back(&mail);
    }
    return mails;
}

bool MailRoutes::IsExpired(const InboxMail& mail) const
{
    // A mail for which the record has no state counts as expired. Code that has passed this check
    // may therefore use At on the mail's state.
    const MailState* state = _record.mails.Find(mail.id);
    return !state || state->sentAt.AddDays(mail.expiry) <= _player.now;
}

bool MailRoutes::HasGiftToClaim(const InboxMail& mail) const
{
    // At needs an existing state, which is why callers check IsExpired first.
    return !mail.gift.IsEmpty() && !_record.mails.At(mail.id).collected;
}

const InboxMail& MailRoutes::FindMail(const std::string& mailId) const
{
    const std::vector<const InboxMail*> mails = Mails();
    // FindFirst gives a pointer to an element that is itself a pointer. The list dies with this
    // method, but the mail it points to does not, so the mail can be returned by reference.
    const InboxMail* const* mail = FindFirst(mails, [&](const InboxMail* each) { return each->id == mailId; });
    Require(mail && !IsExpired(**mail), UNKNOWN_REFERENCE, "There is no such mail");
    return **mail;
}

int MailRoutes::CountUnread() const
{
    int unread = static_cast<int>(
        std::ranges::count_if(GuildMails(), [](const StoredGuildMail& stored) { return !stored.mail.read; }));
    for (const InboxMail* mail : Mails()) {
        unread += !IsExpired(*mail) && !_record.mails.At(mail->id).read ? 1 : 0;
    }
    return unread;
}

Json MailRoutes::ListMails()
{
    Json::Members mails;
    int claimable = 0;
    for (const InboxMail* each : Mails()) {
        const InboxMail& mail = *each;
        if (IsExpired(mail)) {
            continue;
        }
        const MailState& state = _record.mails.At(mail.id);
        // Only mails that have not expired and whose gift is still unclaimed are counted; guild
        // mails add nothing.
        claimable += HasGiftToClaim(mail) ? 1 : 0;
        mails.Add(mail.id, Json::Members{{"id", mail.id},
                                         {"title", mail.title},
                                         {"subtitle", mail.subtitle},
                                         {"read", state.read},
                                         {"important", mail.important},
                                         {"icon", ""},
                                         {"date", ToUtcText(state.sentAt)},
                                         {"expiry", mail.expiry}});
    }
    for (const StoredGuildMail& stored : GuildMails()) {
        mails.Add(GuildMailId(stored.id), DescribeGuildMailEntry(stored));
    }
    return Json::Members{{"messages", std::move(mails)}, {"availableToClaimCount", claimable}};
}

/// Opening a mail reads it, unless it holds a gift, which only its claim takes.
Json MailRoutes::DescribeMail()
{
    const std::string mailId = _form.Text(RouteTable::IDENTIFIER);
    for (StoredGuildMail& stored : GuildMails()) {
        if (GuildMailId(stored.id) == mailId) {
            stored.mail.read = true;
            // GuildMails returns copies, so without this save the mail would be unread again at
            // the next request.
            _guilds.SaveMail(stored);
            return Json::Members{{"messageId", mailId},
                                 {"gift", Json::Members()},
                                 {"gifted", Json::Members()},
                                 {"body", stored.mail.body},
                                 {"banner", ""},
                                 {"collected", false}};
        }
    }
    const InboxMail& mail = FindMail(mailId);
    MailState& state = _record.mails.At(mailId);
    // A mail with an unclaimed gift stays unread, because CollectAllMails passes over read mails
    // and would otherwise leave the gift behind.
    if (!HasGiftToClaim(mail)) {
        state.read = true;
    }
    return Json::Members{{"messageId", mail.id},      {"gift", JsonWriter().Write(mail.gift)},
                         {"gifted", Json::Members()}, {"body", mail.body},
                         {"banner", mail.banner},     {"collected", state.collected}};
}

Json MailRoutes::CollectMail()
{
    const std::string mailId = _form.Text(RouteHelper::MAIL_ID);
    const InboxMail& mail = FindMail(mailId);
    // Refuses a second claim as well as a mail that never had a gift.
    Require(HasGiftToClaim(mail), ALREADY_DONE, "The mail holds nothing to claim");
    MailState& state = _record.mails.At(mailId);
    state.collected = true;
    state.read = true;

    // The client adds the mail's gift to the answer's loot itself.
    Json answer = _player.Reward(mail.gift);
    answer.Set("loots", Json::Members());
    return answer;
}

/// As the client does: every unread mail is read, and the gifts among them are claimed.
Json MailRoutes::CollectAllMails()
{
    Items loot;
    for (const InboxMail* each : Mails()) {
        const InboxMail& mail = *each;
        MailState& state = _record.mails.At(mail.id);
        // Being read is enough to be skipped, since a mail with a gift becomes read only when the
        // gift is claimed.
        if (IsExpired(mail) || state.read) {
            continue;
        }
        if (HasGiftToClaim(mail)) {
            for (const auto& [itemId, quantity] : mail.gift) {
                // Gifts of the same item are summed: 5 in one mail and 3 in another give a single
                // reward of 8.
                loot.GetOrAdd(itemId) += quantity;
            }
            state.collected = true;
        }
        state.read = true;
    }
    for (StoredGuildMail& stored : GuildMails()) {
        if (!stored.mail.read) {
            stored.mail.read = true;
            _guilds.SaveMail(stored);
        }
    }
    // Unlike in CollectMail, the loot stays in the answer.
    return _player.Reward(loot);
}

} // namespace GameServer
