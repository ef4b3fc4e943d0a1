/*
 * Checks how a soldier's stacked shields absorb damage, are destroyed and run out, and which event
 * each of these raises. The tests add shields through the module, read the total and the list, and
 * compare the recorded events as one exact sequence, so an event too many fails as well. Damage
 * travels as a negative delta that the shields change in place.
 */
#include "game/battle/modules/ShieldModule.h"
#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/effects/Shield.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

class ShieldModuleTest : public Testing::BattleAgentTest
{
protected:
    ShieldModuleTest()
    {
        // Shields last 2 s.
        config.constants->shieldModuleById.GetOrAdd(ShieldModule::SHIELD_LIFETIME_ID) = 2;
        // Spawned after the lifetime is set, because adding a shield without one throws.
        soldier = SpawnSoldier({.name = "Brannock"});
        shields = soldier->GetModule<ShieldModule>();
        // These two events carry the signed change, such as -40, while the next two record the
        // value that the shield still held.
        shields->shieldChanged.Bind({shields.Get(), [this](ShieldModule&, float amount) { Hear("changed", amount); }});
        shields->broken.Bind({shields.Get(), [this](ShieldModule&, float amount) { Hear("broken", amount); }});
        shields->vanished.Bind(
            {shields.Get(), [this](ShieldModule&, Shield& shield) { Hear("vanished", shield.CurrentValue()); }});
        shields->destroyed.Bind(
            {shields.Get(), [this](ShieldModule&, Shield& shield) { Hear("destroyed", shield.CurrentValue()); }});
    }

    void Hear(std::string_view what, float amount) { heard.push_back(fmt::format("{} {}", what, amount)); }

    /// What a damage leaves after the shields.
    float Absorb(float damage)
    {
        float delta = -damage;
        // The delta is passed by reference and moves towards zero by what the shields take; what
        // stays is the damage that gets through.
        shields->AbsorbDeltaDamage(delta);
        return -delta;
    }

    Ref<Agent> soldier;
    Ref<ShieldModule> shields;
    std::vector<std::string> heard;
};

TEST_F(ShieldModuleTest, TheEarliestShieldTakesDamageFirst)
{
    shields->AddShield(soldier->id, 30);
    shields->AddShield(soldier->id, 50);
    // The first shield gives its 30 and is removed, and the second gives the other 10 and keeps
    // 40.
    EXPECT_EQ(0, Absorb(40));
    ASSERT_EQ(1, shields->Shields().size());
    EXPECT_EQ(40, shields->Shields()[0]->CurrentValue());
    EXPECT_EQ(40, shields->TotalShield());

    shields->AddShield(soldier->id, 30);
    // 40 + 30 absorb 70 of the 100. As nothing is left, the event is "broken" with -70 instead of
    // "changed".
    EXPECT_EQ(30, Absorb(100));
    EXPECT_EQ(0, shields->TotalShield());
    EXPECT_TRUE(shields->Shields().empty());

    // A positive delta is healing: it passes unchanged and raises no event.
    float heal = 10;
    shields->AbsorbDeltaDamage(heal);
    EXPECT_EQ(10, heal);
    EXPECT_THAT(heard, ElementsAre("changed -40", "broken -70"));
}

TEST_F(ShieldModuleTest, ShieldReceivedGrowsANewShield)
{
    // The stat is added to 1, so the shield gets 100 * 1.5 = 150.
    soldier->GetModule<StatModule>()->Stat().shieldReceived = 0.5f;
    shields->AddShield(7, 100);
    EXPECT_EQ(150, shields->TotalShield());
    EXPECT_EQ(7, shields->LastOriginAgentId());

    // Shrunk below nothing, it holds nothing.
    soldier->GetModule<StatModule>()->Stat().shieldReceived = -1.5f;
    shields->AddShield(7, 100);
    // The newest shield stands at the front. Its 100 * (1 - 1.5) would be -50 and is held at 0, so
    // the total stays 150.
    EXPECT_EQ(0, shields->Shields().front()->CurrentValue());
    EXPECT_EQ(150, shields->TotalShield());
    EXPECT_EQ(10, Absorb(160));
}

TEST_F(ShieldModuleTest, DestroyingTakesAShareOrTheWholeShield)
{
    shields->AddShield(soldier->id, 100);
    shields->AddShield(soldier->id, 60);
    // Takes its share from the back of the list, where the shield added first stands: half of 100
    // leaves 50.
    shields->DestroyMostRecentShield(0.5f);
    EXPECT_EQ(50, shields->Shields().back()->CurrentValue()) << "the earliest one is taken";
    shields->DestroyMostRecentShield(1);
    EXPECT_EQ(1, shields->Shields().size());
    shields->DestroyAllShields(1);
    EXPECT_EQ(0, shields->TotalShield());
    // A partial loss is told as a change; a shield taken whole is told as destroyed, with the
    // value it held just before.
    EXPECT_THAT(heard, ElementsAre("changed -50", "destroyed 50", "destroyed 60"));
}

TEST_F(ShieldModuleTest, AShareAboveTheWholeTakesNoMoreThanTheShieldHolds)
{
    shields->AddShield(soldier->id, 100);
    shields->AddShield(soldier->id, 40);
    // Twice 100 is limited to the 100 that are there. The emptied shield stays in the list, and
    // the event is "changed".
    shields->DestroyMostRecentShield(2);
    EXPECT_EQ(0, shields->Shields().back()->CurrentValue());
    EXPECT_EQ(40, shields->TotalShield());
    EXPECT_EQ(0, Absorb(10)) << "the emptied shield lets through no more than came in";
    EXPECT_EQ(30, shields->TotalShield());
    EXPECT_THAT(heard, ElementsAre("changed -100", "changed -10"));
}

TEST_F(ShieldModuleTest, AShieldThatRunsOutWithPointsLeftVanishes)
{
    shields->AddShield(soldier->id, 20);
    shields->AddShield(soldier->id, 20);
    Absorb(20);
    // Has to outlast the lifetime of 2 seconds. Only the second shield still holds points by then.
    Tick(55);
    EXPECT_EQ(0, shields->TotalShield());
    EXPECT_THAT(heard, ElementsAre("changed -20", "vanished 20")) << "the broken one raised nothing when it ran out";
}

TEST_F(ShieldModuleTest, AShieldNeedsItsLifetime)
{
    config.constants->shieldModuleById.Clear();
    // Spawning must work without the lifetime; the failure is expected when a shield is added.
    const Ref<Agent> other = SpawnSoldier({.name = "Kowal"});
    EXPECT_ANY_THROW(other->GetModule<ShieldModule>()->AddShield(other->id, 10));
}

} // namespace Halberd
