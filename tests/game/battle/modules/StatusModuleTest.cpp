/*
 * Checks how a soldier gains, prolongs and loses statuses such as stun or root. The fixture spawns
 * a target and an origin from opposing teams and writes the target's status events down as text,
 * with durations to two decimals. The tests then add statuses from the origin and compare that
 * record with the module's own answers. Time passes in ticks of 0.04 s.
 */
#include "game/battle/modules/StatusModule.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/effects/Status.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

class StatusModuleTest : public Testing::BattleAgentTest
{
protected:
    StatusModuleTest()
    {
        soldier = SpawnSoldier({.name = "Kowal", .team = "Red"});
        origin = SpawnSoldier({.name = "Okoro", .team = "Blue"});
        statuses = soldier->GetModule<StatusModule>();
        statuses->statusAdded.Bind({statuses.Get(), [this](StatusModule&, StatusKind kind, float duration) {
                                        heard.push_back(fmt::format("added {} {:.2f}", EnumName(kind), duration));
                                    }});
        statuses->statusUpdated.Bind({statuses.Get(), [this](StatusModule&, StatusKind kind, float duration) {
                                          heard.push_back(fmt::format("updated {} {:.2f}", EnumName(kind), duration));
                                      }});
        statuses->statusEnded.Bind({statuses.Get(), [this](StatusModule&, StatusKind kind) {
                                        heard.push_back(fmt::format("ended {}", EnumName(kind)));
                                    }});
    }

    // The status must be active, since it is looked up by its kind.
    float TimeLeft(StatusKind kind) const { return statuses->Statuses().At(kind)->TimeLeft(); }

    Ref<Agent> soldier;
    Ref<Agent> origin;
    Ref<StatusModule> statuses;
    std::vector<std::string> heard;
};

TEST_F(StatusModuleTest, CrowdControlIsScaledByBothSidesToNoLessThanATenth)
{
    // The target's stat shortens the control and the origin's lengthens it: 2 s × (1 - 0.5 + 0.25)
    // = 1.5 s. Burn is no crowd control and keeps its 2 s.
    soldier->GetModule<StatModule>()->Stat().crowdControlledDuration = 0.5f;
    origin->GetModule<StatModule>()->Stat().crowdControlDuration = 0.25f;
    statuses->AddStatus(StatusKind::STUN, 2, *origin);
    statuses->AddStatus(StatusKind::BURN, 2, *origin);
    // Now the factor is 1 - 1.5 + 0 = -0.5, which would make the duration negative, so the root is
    // held at 0.1 s. Weaken again stays unscaled.
    soldier->GetModule<StatModule>()->Stat().crowdControlledDuration = 1.5f;
    origin->GetModule<StatModule>()->Stat().crowdControlDuration = 0;
    statuses->AddStatus(StatusKind::ROOT, 2, *origin);
    statuses->AddStatus(StatusKind::WEAKEN, 2, *origin);
    EXPECT_THAT(heard, ElementsAre("added STUN 1.50", "added BURN 2.00", "added ROOT 0.10", "added WEAKEN 2.00"));
}

TEST_F(StatusModuleTest, AnActiveTimedStatusIsLengthenedAndAnEndlessOneKept)
{
    statuses->AddStatus(StatusKind::STUN, 2, *origin);
    // 26 ticks are 1.04 s, so 0.96 s of the stun are left. Adding 2 s gives 2.96 s, within the
    // tolerance around 3.
    Tick(26);
    statuses->AddStatus(StatusKind::STUN, 2, *origin);
    EXPECT_NEAR(3, TimeLeft(StatusKind::STUN), 0.05f);
    // A duration of -1 also lengthens the stun, by one second, while the event reports the -1 as
    // it was passed.
    statuses->AddStatus(StatusKind::STUN, -1, *origin);
    EXPECT_NEAR(4, TimeLeft(StatusKind::STUN), 0.05f);

    // A duration of 0 means endless. The later 3 s must not give it a timer, and are not announced
    // as an update.
    statuses->AddStatus(StatusKind::INVINCIBLE, 0, *origin);
    statuses->AddStatus(StatusKind::INVINCIBLE, 3, *origin);
    EXPECT_FALSE(statuses->Statuses().At(StatusKind::INVINCIBLE)->HasTimer());
    // The soldier is not hacked, so nothing is removed and no end is announced.
    statuses->RemoveStatus(StatusKind::HACK);
    EXPECT_THAT(heard,
                ElementsAre("added STUN 2.00", "updated STUN 2.00", "updated STUN -1.00", "added INVINCIBLE 0.00"));
}

TEST_F(StatusModuleTest, AStatusTagsTheSoldierAndTheTagOutlivesIt)
{
    const auto archetype = soldier->GetModule<Quillon::ArchetypeModule>();
    statuses->AddStatus(StatusKind::SYNCHRONIZED_FIRE, 0.5f, *origin);
    EXPECT_TRUE(archetype->HasTag("SYNCHRONIZED_FIRE"));
    // 20 ticks are 0.8 s, enough for the status of 0.5 s to end. The tag and the last origin are
    // kept after that.
    Tick(20);
    EXPECT_FALSE(statuses->HasStatus(StatusKind::SYNCHRONIZED_FIRE));
    EXPECT_TRUE(archetype->HasTag("SYNCHRONIZED_FIRE"));
    EXPECT_EQ(origin, statuses->LastOriginAgent().Get());
    EXPECT_THAT(heard, ElementsAre("added SYNCHRONIZED_FIRE 0.50", "ended SYNCHRONIZED_FIRE"));
}

TEST_F(StatusModuleTest, AStunCountsAsEveryControlAndForbidsCasting)
{
    EXPECT_TRUE(statuses->CanCastAbility());
    statuses->AddStatus(StatusKind::STUN, 0, *origin);
    EXPECT_TRUE(statuses->Rooted());
    EXPECT_TRUE(statuses->Silenced());
    EXPECT_TRUE(statuses->Blinded());
    EXPECT_TRUE(statuses->IsCrowdControlled());
    EXPECT_FALSE(statuses->CanCastAbility());
    // The stun is endless and has to be removed by hand, or it would still forbid casting and hide
    // what the hack does.
    statuses->RemoveStatus(StatusKind::STUN);
    statuses->AddStatus(StatusKind::HACK, 0, *origin);
    // A hack forbids casting without counting as crowd control, so CanCastAbility cannot be
    // derived from IsCrowdControlled alone.
    EXPECT_FALSE(statuses->IsCrowdControlled());
    EXPECT_FALSE(statuses->CanCastAbility());
}

} // namespace Halberd
