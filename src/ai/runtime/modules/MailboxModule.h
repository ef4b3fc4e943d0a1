#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/runtime/agents/Agent.h"

namespace Quillon {

class AgentSet;

/// A message from one agent to others. All of its receivers hold the same object.
class Mail final : public Object
{
public:
    /// Empty once any receiver has consumed the mail.
    Ref<Agent> sender;
    const std::string title;
    DataContainer data;

    Mail(Ref<Agent> author, std::string mailTitle) : sender(std::move(author)), title(std::move(mailTitle)) {}

    void Dispose() { sender.Reset(); }
};

/// Keeps the latest mail of each title. A mail is held from the moment it is posted, and announced at the next tick.
/// Mail to an agent without a mailbox goes nowhere.
class MailboxModule : public AbstractModule
{
    DECLARE_TYPE(MailboxModule, AbstractModule);

public:
    using MailSignal = Signal<MailboxModule&, Mail&>;

    /// For every mail posted, also one that a later mail has replaced since.
    MailSignal received;

    void Post(const Ref<Mail>& mail);
    static void SendTo(const Agent& agent, const Ref<Mail>& mail);
    static void SendTo(const AgentSet& agentSet, const Ref<Mail>& mail);
    static void AnswerMail(const Mail& mail, const Ref<Mail>& answer);

    /// To the rest of the owner's team.
    void Broadcast(const Ref<Mail>& mail) const;

    /// To the others who hold the owner's job.
    void Memo(const Ref<Mail>& mail) const;

    Ref<Mail> GetMail(std::string_view title) const { return _mails.GetOr(title, nullptr); }
    std::vector<Ref<Mail>> Mails() const { return _mails.Values(); }
    int NumMails() const { return _mails.Size(); }

    /// Drops whichever mail is held under the given one's title, and disposes the given one.
    void ConsumeMail(Ref<Mail> mail);

    void BindMessages(std::string_view title, MailSignal::Listener callback);
    void UnbindMessages(std::string_view title, const MailSignal::Listener& callback);
    bool HasMessages(std::string_view title, const MailSignal::Listener& callback) const;

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void SendToOthers(const AgentList& agents, const Ref<Mail>& mail) const;
    void Close();

    Handle<Environment> _environment;
    OrderedMap<std::string, Ref<Mail>> _mails;
    OrderedMap<std::string, MailSignal> _mailTitleToSignal;
    /// Posted and not yet announced.
    std::vector<Ref<Mail>> _lastReceivedMail;
};

} // namespace Quillon
