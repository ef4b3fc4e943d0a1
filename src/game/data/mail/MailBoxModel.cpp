/*
 * Registers what the inbox answer fills, and splits the message ids into a read and an unread
 * list, which follow `messages` only as of the last Sort.
 */
#include "game/data/mail/MailBoxModel.h"

#include "base/containers/Lists.h"
#include "base/time/DateTime.h"
#include "game/data/SyncMarks.h"

namespace Halberd {

void MailBoxModel::Describe(TypeBuilder<MailBoxModel>& type)
{
    type.Mark(SyncModel{"player/messages"});
    type.Mark(SyncProperty());
    type.Field("messages", &MailBoxModel::messages);
    type.Field("availableToClaimCount", &MailBoxModel::availableToClaimCount);
}

void MailBoxModel::Sort()
{
    readOrderedMailIds.clear();
    unreadOrderedMailIds.clear();
    for (const auto& [id, message] : messages) {
        if (message->read) {
            readOrderedMailIds.push_back(id);
            continue;
        }
        unreadOrderedMailIds.push_back(id);
        // Only a count of 0 or less is raised, so the first match takes 0 to 1, while a count of 5
        // stays 5. A message has nothing to claim here until its `details` are set.
        if (availableToClaimCount <= 0 && message->HasRewardsToClaim()) {
            ++availableToClaimCount;
        }
    }
    SortByStartingTime(readOrderedMailIds);
    SortByStartingTime(unreadOrderedMailIds);
}

void MailBoxModel::SortByStartingTime(std::vector<std::string>& ids) const
{
    // Each id must be a key of `messages`, as those that Sort gathers are.
    StableSortByDescending(ids, [this](const std::string& id) {
        return DateTime::TryParse(messages.At(id)->date).value_or(DateTime::MinValue());
    });
}

} // namespace Halberd
