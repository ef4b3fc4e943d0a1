#pragma once

#include "framework/collections/UniqueQueue.h"
#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

class MailBoxModel;

/// Fetches the list of mails. The change to the inbox waits for it.
class GetMailBoxInfoController final : public NetworkAbstractController
{
    DECLARE_TYPE(GetMailBoxInfoController, NetworkAbstractController);

    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<MailBoxModel> _mailBoxModel;
};

/// Fetches the content of one mail. Each mail keeps a record of its own, so that a claim adds the gifts of that mail.
class GetMailInfoController final : public NetworkAbstractController
{
    DECLARE_TYPE(GetMailInfoController, NetworkAbstractController);

    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<MailBoxModel> _mailBoxModel;
};

/// Marks a mail read, without telling the server.
class SetMailReadController final : public VantorComplientController
{
    DECLARE_TYPE(SetMailReadController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    Handle<MailBoxModel> _mailBoxModel;
};

/// Claims the gifts of one mail. A mail whose claim is under way is not claimed twice.
class ClaimMailRewardController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimMailRewardController, NetworkAbstractLootController);

    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<MailBoxModel> _mailBoxModel;

    /// The mails whose claims are under way, answered in the order sent.
    UniqueQueue<std::string> _claimingQueue;
};

/// Claims the gifts of every unread mail.
class ClaimAllMailRewardController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimAllMailRewardController, NetworkAbstractLootController);

    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<MailBoxModel> _mailBoxModel;
};

} // namespace Halberd
