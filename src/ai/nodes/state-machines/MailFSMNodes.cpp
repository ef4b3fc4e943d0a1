/*
 * Posts, consumes and looks for mail by its title. The helpers fetch the agent's mailbox, adding
 * one if needed, so the action, flavour and connection share one lookup.
 */
#include "ai/nodes/state-machines/MailFSMNodes.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/MailboxModule.h"

namespace Quillon {

namespace {

Ref<MailboxModule> MailboxOf(const IBehaviourDataProxy& piece)
{
    return piece.CurrentAgent().GetOrAddModule<MailboxModule>();
}

Ref<Mail> FindMail(IBehaviourDataProxy& piece)
{
    return MailboxOf(piece)->GetMail(piece.Parameter<std::string>(0));
}

void ConsumeMail(IBehaviourDataProxy& piece)
{
    // Without a mail of that title nothing happens.
    if (const Ref<Mail> mail = FindMail(piece)) {
        MailboxOf(piece)->ConsumeMail(mail);
    }
}

} // namespace

void MailFSMAction::Initialize()
{
    CurrentAgent().GetOrAddModule<MailboxModule>();
}

Ref<Mail> MailFSMAction::WriteMail(int titleIndex)
{
    return New<Mail>(&CurrentAgent(), Parameter<std::string>(titleIndex));
}

void PostBroadcastMailFSMAction::Evaluate()
{
    MailboxOf(*this)->Broadcast(WriteMail(0));
}

void PostMemoMailFSMAction::Evaluate()
{
    MailboxOf(*this)->Memo(WriteMail(0));
}

void PostMailFSMAction::Evaluate()
{
    // The title is the second parameter here, since the first holds the recipient. A first
    // parameter of any other type sends nothing.
    if (HasParameter<Agent>(0)) {
        MailboxModule::SendTo(*Parameter<Agent>(0), WriteMail(1));
    } else if (HasParameter<AgentSet>(0)) {
        for (const Ref<Agent>& recipient : Parameter<AgentSet>(0)->Matches()) {
            MailboxModule::SendTo(*recipient, WriteMail(1));
        }
    }
}

void ReadMailFSMAction::Evaluate()
{
    ConsumeMail(*this);
}

void ReadMailFSMFlavour::Evaluate()
{
    // Ends after one attempt, so a missing mail does not hold the state back.
    ConsumeMail(*this);
    Terminate();
}

void HasMailFSMConnection::Initialize()
{
    CurrentAgent().GetOrAddModule<MailboxModule>();
}

bool HasMailFSMConnection::IsMet()
{
    return FindMail(*this) != nullptr;
}

} // namespace Quillon
