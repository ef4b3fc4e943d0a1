#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/Unset.h"
#include "game/data/mail/MailConfig.h"

namespace Halberd {

/// The player's inbox. It is READY once the first list of messages has come.
class MailBoxModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(MailBoxModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<MailBoxModel>& type);

    bool EnableClaimAll() const { return availableToClaimCount > 0; }

    /// Rebuilds the two lists of ids, and raises `availableToClaimCount` to 1 if an unread message has a gift.
    void Sort();

    OrderedMap<std::string, Ref<MailConfig>> messages;
    int availableToClaimCount = 0;

    /// Newest first, as of the last Sort. Messages whose date cannot be read come last.
    std::vector<std::string> unreadOrderedMailIds;
    std::vector<std::string> readOrderedMailIds;

    /// The inbox's badge. The hub's answer sets it.
    int unreadMailQuantity = UNSET_INT;

    Signal<> mailBoxUpdated;

    /// With the id of the message whose content has come, and of that whose gift was claimed.
    Signal<const std::string&> mailUpdated;
    Signal<const std::string&> mailRewardClaimed;

private:
    void SortByStartingTime(std::vector<std::string>& ids) const;
};

} // namespace Halberd
