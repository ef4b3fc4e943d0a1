#include "server/routes/MailRoutes.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"

namespace GameServer {

using enum RuleCode;

void MailRoutes::Register(RouteTable& table)
{
    table.Pull(RouteHelper::MAIL_BOX, &MailRoutes::ListMails);
    table.Pull(std::string(RouteHelper::DETAILED_MAIL) + "/", &MailRoutes::DescribeMail);
    table.Activity(RouteHelper::MAIL_CLAIM, &MailRoutes::CollectMail);
    table.Activity(RouteHelper::MAIL_CLAIM_ALL, &MailRoutes::CollectAllMails);
}

std::vector<const InboxMail*> MailRoutes::Mails() const
{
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
    const MailState* state = _record.mails.Find(mail.id);
    return !state || state->sentAt.AddDays(mail.expiry) <= _player.now;
}

bool MailRoutes::HasGiftToClaim(const InboxMail& mail) const
{
    return !mail.gift.IsEmpty() && !_record.mails.At(mail.id).collected;
}

const InboxMail& MailRoutes::FindMail(const std::string& mailId) const
{
    const std::vector<const InboxMail*> mails = Mails();
    const InboxMail* const* mail = FindFirst(mails, [&](const InboxMail* each) { return each->id == mailId; });
    Require(mail && !IsExpired(**mail), UNKNOWN_REFERENCE, "There is no such mail");
    return **mail;
}

int MailRoutes::CountUnread() const
{
    int unread = 0;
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
    return Json::Members{{"messages", std::move(mails)}, {"availableToClaimCount", claimable}};
}

/// Opening a mail reads it, unless it holds a gift, which only its claim takes.
Json MailRoutes::DescribeMail()
{
    const std::string mailId = _form.Text(RouteTable::IDENTIFIER);
    const InboxMail& mail = FindMail(mailId);
    MailState& state = _record.mails.At(mailId);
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
        if (IsExpired(mail) || state.read) {
            continue;
        }
        if (HasGiftToClaim(mail)) {
            for (const auto& [itemId, quantity] : mail.gift) {
                loot.GetOrAdd(itemId) += quantity;
            }
            state.collected = true;
        }
        state.read = true;
    }
    return _player.Reward(loot);
}

} // namespace GameServer
