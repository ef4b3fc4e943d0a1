/*
 * Exercises the blackboard, body, mailbox, mood and reactive modules on agents in a small world.
 * Most changes are made first and take effect at a tick, so the tests count ticks and compare what
 * the callbacks wrote down in a shared list. Several of them also remove an agent or write from
 * inside a callback, where a report could easily come twice or too late.
 */
#include "ai/runtime/brains/ReactiveModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/modules/MailboxModule.h"
#include "ai/runtime/mood/MindSetModule.h"
#include "support/ai/WorldTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

class StockModulesTest : public WorldTest
{
protected:
    std::vector<std::string> events;
};

TEST_F(StockModulesTest, TheBlackboardReportsEachChangedKeyOncePerTick)
{
    const auto agent = MakeAgent();
    const auto blackboard = agent->GetOrAddModule<BlackboardModule>();
    blackboard->changed.Bind({agent.Get(), [this](BlackboardModule& module, const std::string& key) {
                                  events.push_back(key);
                                  // Writing during the report puts "echo" off to a later tick.
                                  // When "echo" itself is reported, the same value is written
                                  // again, which is no change, so the chain ends there.
                                  module.data->Set<bool>("echo", true);
                              }});
    blackboard->data->Set<int>("hits", 1);
    world->AddAgent(agent);
    // The key was already set before the agent joined the world; both writes together give a
    // single report.
    blackboard->data->Set<int>("hits", 2);

    Tick();
    EXPECT_THAT(events, ElementsAre("hits"));
    Tick(2);
    EXPECT_THAT(events, ElementsAre("hits", "echo"));
}

TEST_F(StockModulesTest, TheBodyIsOffsetInTheAgentsFrame)
{
    const auto body = New<Body>();
    body->shape = Shape::BOX;
    body->boxSize = {1, 2, 4};
    body->offset = {0, 0, 1};
    const auto module = New<BodyModule>(Vector3(1, 0, 0), Math::FromEuler(0, 90, 0), body);
    // The two figures are 0.707 times the box sides 1 and 4: 0.707, kept squared, and 2.828.
    EXPECT_FLOAT_EQ(body->sqrBoundingSphereRadius, 0.707f * 0.707f);
    EXPECT_FLOAT_EQ(body->boundingBoxRadius, 2.828f);
    // Without an agent the module's own placement counts: the turn by 90 degrees takes the offset
    // (0, 0, 1) to (1, 0, 0), and adding the position (1, 0, 0) gives (2, 0, 0). Once it is added,
    // the agent's position is used instead, giving (5, 0, 1).
    EXPECT_TRUE(Math::Approximately(module->ComputeBodyPosition(), {2, 0, 0}));

    SpawnAgent("", {5, 0, 0})->AddModule(module);
    EXPECT_EQ(module->ComputeBodyPosition(), Vector3(5, 0, 1));
}

TEST_F(StockModulesTest, ABroadcastSharesOneMailWithTheRestOfTheTeam)
{
    const auto sender = SpawnAgent("", {}, "Blue");
    const auto own = sender->GetOrAddModule<MailboxModule>();
    const auto first = SpawnAgent("", {}, "Blue")->GetOrAddModule<MailboxModule>();
    const auto second = SpawnAgent("", {}, "Blue")->GetOrAddModule<MailboxModule>();
    const auto enemy = SpawnAgent("", {}, "Red")->GetOrAddModule<MailboxModule>();
    SpawnAgent("No mailbox", {}, "Blue");

    own->Broadcast(New<Mail>(sender, "Contact"));
    own->Memo(New<Mail>(sender, "No job"));
    EXPECT_EQ(own->NumMails() + enemy->NumMails(), 0);
    MailboxModule::AnswerMail(*first->GetMail("Contact"), New<Mail>(nullptr, "Roger"));
    // Both teammates hold the same mail, so consuming it in one box closes it for the other too.
    // The second box can still find it, but an answer from there no longer reaches the sender.
    first->ConsumeMail(first->GetMail("Contact"));
    MailboxModule::AnswerMail(*second->GetMail("Contact"), New<Mail>(nullptr, "Too late"));

    EXPECT_EQ(first->NumMails(), 0);
    EXPECT_THAT(own->Mails(), ElementsAre(own->GetMail("Roger")));
}

TEST_F(StockModulesTest, AMailPostedAfterTheDeliveryIsAnnouncedAtTheNextTick)
{
    const auto agent = SpawnAgent();
    const auto mailbox = agent->GetOrAddModule<MailboxModule>();
    mailbox->BindMessages("Ping", {agent.Get(), [this](MailboxModule&, Mail& mail) { events.push_back(mail.title); }});
    mailbox->Post(New<Mail>(agent, "Ping"));
    mailbox->Post(New<Mail>(agent, "Other"));
    // This mail is posted from the world's update, later than the two above, and so has to wait
    // for another tick.
    world->updated.Bind({agent.Get(), [&](Environment&) { mailbox->Post(New<Mail>(nullptr, "Ping")); }});

    Tick(2);
    EXPECT_EQ(events.size(), 3u);
    world->RemoveAgent(*agent);
    Tick(3);
    EXPECT_EQ(events.size(), 3u) << "A delivery that was pending at the removal never runs";
}

TEST_F(StockModulesTest, StimuliAreClampedOneByOneAndMayChangeTheMood)
{
    const auto pad = New<PAD>(0.9f, 0.0f, 0.0f);
    pad->RegisterMoodCouple("Joy", "Distress", {1, 0, 0}, {-1, 0, 0});
    const auto mind = New<MindSetModule>(pad);
    SpawnAgent()->AddModule(mind);
    mind->moodChanged.Bind({mind.Get(), [&](MindSetModule&) { events.push_back(pad->NearestMoodName().front()); }});

    mind->Inject("Joy", 0.5f);
    // From 0.9, joy leads to 1.4, which is clamped to 1, and distress then takes it down to 0.5.
    // Adding up the stimuli before clamping would give 0.9 instead. The unknown name has no
    // effect.
    mind->Inject("Distress", 0.5f);
    mind->Inject("Unknown", 1.0f);
    Tick();
    EXPECT_FLOAT_EQ(pad->P(), 0.5f);

    // Halfway between the two, the later mood wins.
    mind->stimuliScale = 0.5f;
    // Scaled by 0.5, the stimulus takes the value from 0.5 to 0, as far from joy at 1 as from
    // distress at -1.
    mind->Inject("Distress", 1.0f);
    Tick();
    EXPECT_THAT(events, ElementsAre("Joy", "Distress"));
}

// Leaves one letter per action run and a dot when destroyed, so a test can read the order of the
// calls from the trace. Actions are bound to names first, and one action selects the next by such
// a name.
class Pacing final : public AbstractReactiveBehaviour
{
    DECLARE_TYPE(Pacing, AbstractReactiveBehaviour);

public:
    std::string trace;

    void Initialize(Agent& owner) override
    {
        BindAction({this, &Pacing::Search}, "search");
        BindAction({this, &Pacing::Check}, "check");
    }

    void Destroy(Agent& owner) override { trace += "."; }

private:
    void Search(Agent& owner)
    {
        trace += "s";
        SetNextAction("check");
    }

    void Check(Agent& owner)
    {
        trace += "c";
        // No next action is chosen here, so the check stays the current one and runs again after
        // the wait.
        WaitForSignal();
    }
};

TEST_F(StockModulesTest, AReactiveBehaviourRunsOneActionPerTick)
{
    const auto agent = SpawnAgent();
    const auto module = agent->GetOrAddModule<ReactiveModule>();
    const auto pacing = New<Pacing>();
    module->AddBehavior(pacing);
    EXPECT_THROW(module->AddBehavior(pacing), InvalidOperationError);

    Tick(4);
    pacing->SignalReceived();
    world->RemoveAgent(*agent);
    Tick(2);
    // The wait keeps the check from running at every tick, and nothing may follow the dot although
    // two more ticks pass after the removal.
    EXPECT_EQ(pacing->trace, "scc.");
}

} // namespace

} // namespace Quillon
