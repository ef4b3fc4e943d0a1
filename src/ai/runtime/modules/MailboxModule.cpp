/*
 * Files and announces an agent's mail. Post stores a mail under its title and queues it, and the
 * next Update takes it from the queue and runs the general listeners, then those of its title. The
 * sending methods all end in Post on the receiver's mailbox.
 */
#include "ai/runtime/modules/MailboxModule.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"

namespace Quillon {

void MailboxModule::Post(const Ref<Mail>& mail)
{
    _lastReceivedMail.push_back(mail);
    _mails.Set(mail->title, mail);
    // Before Initialize there is no environment to tick in. The mail stays queued, and Initialize
    // binds the update for it.
    if (_environment) {
        BindUpdate(*_environment);
    }
}

void MailboxModule::SendTo(const Agent& agent, const Ref<Mail>& mail)
{
    if (const auto mailbox = agent.GetModule<MailboxModule>()) {
        mailbox->Post(mail);
    }
}

void MailboxModule::SendTo(const AgentSet& agentSet, const Ref<Mail>& mail)
{
    for (const Ref<Agent>& agent : agentSet.Matches()) {
        if (agent) {
            SendTo(*agent, mail);
        }
    }
}

void MailboxModule::AnswerMail(const Mail& mail, const Ref<Mail>& answer)
{
    if (mail.sender) {
        SendTo(*mail.sender, answer);
    }
}

void MailboxModule::Broadcast(const Ref<Mail>& mail) const
{
    if (owner->team) {
        SendToOthers(owner->team->Agents(), mail);
    }
}

void MailboxModule::Memo(const Ref<Mail>& mail) const
{
    if (owner->job) {
        SendToOthers(owner->job->Agents(), mail);
    }
}

void MailboxModule::ConsumeMail(Ref<Mail> mail)
{
    if (mail) {
        // The queue is left alone, so a mail consumed before its tick is still announced, but
        // without a sender, and AnswerMail then sends nothing.
        _mails.Remove(mail->title);
        mail->Dispose();
    }
}

void MailboxModule::BindMessages(std::string_view title, MailSignal::Listener callback)
{
    _mailTitleToSignal.GetOrAdd(title).Bind(std::move(callback));
}

void MailboxModule::UnbindMessages(std::string_view title, const MailSignal::Listener& callback)
{
    if (HasMessages(title, callback)) {
        _mailTitleToSignal.At(title).Unbind(callback);
    }
}

bool MailboxModule::HasMessages(std::string_view title, const MailSignal::Listener& callback) const
{
    const MailSignal* signal = _mailTitleToSignal.Find(title);
    return signal && signal->HasCallback(callback);
}

void MailboxModule::Initialize(Environment& environment)
{
    _environment = &environment;
    if (!_lastReceivedMail.empty()) {
        BindUpdate(environment);
    }
}

void MailboxModule::Update(Environment& environment)
{
    // Unbinding comes first, so that the binding a listener makes by posting survives this call.
    UnbindUpdate();

    // What a listener posts to this mailbox waits for the next tick.
    for (size_t pending = _lastReceivedMail.size(); pending > 0 && !_lastReceivedMail.empty(); --pending) {
        const Ref<Mail> mail = RemoveAt(_lastReceivedMail, 0);
        received.Execute(*this, *mail);
        if (MailSignal* signal = _mailTitleToSignal.Find(mail->title)) {
            signal->Execute(*this, *mail);
        }
    }
}

void MailboxModule::Reset()
{
    owner.Reset();
    Close();
}

void MailboxModule::OnDispose()
{
    // Receivers share a mail, so its sender is gone for them too. Reset only lets go of the mails.
    for (const auto& [title, mail] : _mails) {
        mail->Dispose();
    }
    Close();
}

void MailboxModule::SendToOthers(const AgentList& agents, const Ref<Mail>& mail) const
{
    for (const Ref<Agent>& agent : agents) {
        if (owner != agent) {
            SendTo(*agent, mail);
        }
    }
}

void MailboxModule::Close()
{
    UnbindUpdate();
    _environment.Reset();
    received.Dispose();
    _mailTitleToSignal.Clear();
    _mails.Clear();
    _lastReceivedMail.clear();
}

} // namespace Quillon
