#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

class Mail;

/// Acts at every tick, and gives the agent a mailbox on entry if it has none.
class MailFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(MailFSMAction, AbstractFSMAction);

protected:
    void Initialize() final;

    /// From the running agent, with the title in that parameter.
    Ref<Mail> WriteMail(int titleIndex);
};

/// Parameter: the title. Goes to the rest of the agent's team.
class PostBroadcastMailFSMAction final : public MailFSMAction
{
    DECLARE_TYPE(PostBroadcastMailFSMAction, MailFSMAction);

    void Evaluate() override;
};

/// Parameter: the title. Goes to the others who hold the agent's job.
class PostMemoMailFSMAction final : public MailFSMAction
{
    DECLARE_TYPE(PostMemoMailFSMAction, MailFSMAction);

    void Evaluate() override;
};

/// Parameters: an agent or a set, and the title. Each member of a set gets a mail of its own.
class PostMailFSMAction final : public MailFSMAction
{
    DECLARE_TYPE(PostMailFSMAction, MailFSMAction);

    void Evaluate() override;
};

/// Parameter: the title of the mail to consume.
class ReadMailFSMAction final : public MailFSMAction
{
    DECLARE_TYPE(ReadMailFSMAction, MailFSMAction);

    void Evaluate() override;
};

/// Parameter: the title of the mail to consume.
class ReadMailFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(ReadMailFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

/// Parameter: the title. The mail stays in the mailbox, which the agent is given on entry if it has none.
class HasMailFSMConnection : public ConditionFSMConnection
{
    DECLARE_TYPE(HasMailFSMConnection, ConditionFSMConnection);

protected:
    void Initialize() override;
    bool IsMet() override;
};

class NotHasMailFSMConnection final : public HasMailFSMConnection
{
    DECLARE_TYPE(NotHasMailFSMConnection, HasMailFSMConnection);

    bool IsMet() override { return !HasMailFSMConnection::IsMet(); }
};

} // namespace Quillon
