/*
 * Checks how buffs change a soldier's stats, how they time out and what is announced about them.
 * The fixture spawns one soldier and turns its StatModule's buff events into lines of text, so a
 * test can compare both the resulting stats and the order of events. Buffs come in directly
 * through AddBuff or as requests, and the two differ when the id is already active: a request
 * edits the buff, AddBuff replaces it. Timed cases advance the world in ticks of 0.04 s.
 */
#include "game/battle/modules/StatModule.h"
#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

// The buff calls take the stat as a plain integer, so the enum values are converted once here.
constexpr int ARMOR = static_cast<int>(StatType::BS_ARMOR);
constexpr int LIFESTEAL = static_cast<int>(StatType::LIFESTEAL);

} // namespace

class StatModuleTest : public Testing::BattleAgentTest
{
protected:
    StatModuleTest()
    {
        soldier = SpawnSoldier({.name = "Kowal"});
        stats = soldier->GetModule<StatModule>();
        stats->buffAdded.Bind({stats.Get(), [this](StatModule&, Buff& buff) { heard.push_back(Line("added", buff)); }});
        stats->buffEdited.Bind(
            {stats.Get(), [this](StatModule&, Buff& buff) { heard.push_back(Line("edited", buff)); }});
        // The flag tells a buff whose time ran out from one taken away by a call, and the two get
        // different words.
        stats->buffRemoved.Bind({stats.Get(), [this](StatModule&, Buff& buff, bool naturally) {
                                     heard.push_back(Line(naturally ? "ran out" : "removed", buff));
                                 }});
    }

    static std::string Line(std::string_view what, const Buff& buff)
    {
        return std::string(what) + " " + std::to_string(buff.Id());
    }

    // The values go in by position, so their order has to match BuffRequest. The defaults describe
    // a removable buff, and a duration of 0 makes it last until it is removed.
    StatModule::BuffRequest Request(int buffId, int stat, float flat, float percent, float duration,
                                    bool removable = true) const
    {
        return {soldier.Get(), buffId, stat, removable, true, true, false, flat, percent, duration, false};
    }

    Ref<Agent> soldier;
    Ref<StatModule> stats;
    std::vector<std::string> heard;
};

TEST_F(StatModuleTest, PreBattleBonusesMakeTheBaseAndAreNoActiveBuffs)
{
    const SoldierConfig& kowal = config.Soldier("Kowal");
    const auto progression = New<SoldierProgression>(kowal);
    progression->soldierLevel = 1;
    progression->rank = 1;
    std::vector<Ref<Buff>> bonuses = {New<Buff>(ARMOR, 1.0f, 0.0f, false, false)};
    OrderedMap<uint32_t, float> multipliers;
    multipliers.GetOrAdd(static_cast<uint32_t>(StatType::BS_HP)) = 1.2f;
    const StatModule boosted(kowal, progression, kowal.rawStat, bonuses, multipliers);

    // 5.05 at level 1, plus 1; 707 and 20 % more.
    EXPECT_FLOAT_EQ(6.05f, boosted.BaseStat().bsArmor);
    EXPECT_NEAR(848.4f, boosted.BaseStat().bsHp, 0.01f);
    // The bonuses are part of the base itself, so base and current stats are equal and there is
    // nothing to revert later.
    EXPECT_EQ(boosted.BaseStat(), boosted.Stat());
    EXPECT_TRUE(boosted.BuffIdToBuff().IsEmpty());
    EXPECT_FALSE(boosted.IsBuffed());
}

TEST_F(StatModuleTest, APercentageIsOfTheBaseAndARevertTakesBackWhatWasGiven)
{
    // Kowal's armour is 5.05 at level 1.
    ASSERT_FLOAT_EQ(5.05f, stats->BaseStat().bsArmor);
    // Ten percent of the base 5.05 is 0.505, which gives 5.555.
    stats->AddBuff(11, ARMOR, 0, 0.1f, 0, true, true);
    EXPECT_FLOAT_EQ(5.555f, stats->Stat().bsArmor);
    // Overwriting the stat shows how a removal works: it subtracts the 0.505 once given, so 100
    // becomes 99.495. Restoring the base or taking ten percent of the current value would give
    // another result.
    stats->Stat().bsArmor = 100;
    stats->RemoveBuff(11, false);
    EXPECT_FLOAT_EQ(99.495f, stats->Stat().bsArmor);

    // A share of a stat without base counts as points, and is kept as such.
    stats->AddBuff(12, LIFESTEAL, 0, 0.5f, 0, true, true);
    EXPECT_FLOAT_EQ(0.5f, stats->Stat().lifesteal);
    // The 0.5 is stored as a flat value, so the removal has a fixed amount to take back and ends
    // at 0.
    EXPECT_FLOAT_EQ(0.5f, stats->BuffIdToBuff().At(12)->statFlatValue);
    stats->RemoveBuff(12, false);
    EXPECT_FLOAT_EQ(0, stats->Stat().lifesteal);
}

TEST_F(StatModuleTest, BuffsAndDebuffsAreCountedBySign)
{
    stats->AddBuff(21, ARMOR, 0, 0, 0, true, true);
    EXPECT_TRUE(stats->IsBuffed()) << "nothing at all is no debuff";
    stats->AddBuff(22, ARMOR, -1, 0, 0, true, true);
    // The first flag is false here, which makes this debuff not removable; 22 differs from it in
    // nothing but its id and that flag.
    stats->AddBuff(23, ARMOR, -1, 0, 0, false, true);
    EXPECT_TRUE(stats->IsDebuffed());

    stats->RemoveDebuffs();
    EXPECT_TRUE(stats->HasBuff(23)) << "not removable";
    EXPECT_FALSE(stats->HasBuff(22));
    stats->RemoveBuffs();
    EXPECT_FALSE(stats->IsBuffed());
    // Removing an id that is not active does nothing and is not announced, so 99 is missing from
    // the list.
    stats->RemoveBuff(99, false);
    EXPECT_THAT(heard, ElementsAre("added 21", "added 22", "added 23", "removed 22", "removed 21"));
}

TEST_F(StatModuleTest, ARequestForAnActiveIdEditsItAndRestartsItsFirstDuration)
{
    const float armor = stats->Stat().bsArmor;
    stats->ApplyBuffRequest(Request(31, ARMOR, 2, 0, 2));
    // 25 ticks are one second, half of the first duration, so the edit arrives while the buff is
    // still active.
    Tick(25);
    // The new amount replaces the old one, giving 5 and not 7. The new duration of 10 s is not
    // taken over: the buff starts its original 2 s again, as the checks at 1.6 s and 2.2 s show.
    stats->ApplyBuffRequest(Request(31, ARMOR, 5, 0, 10));
    EXPECT_FLOAT_EQ(armor + 5, stats->Stat().bsArmor);
    Tick(40);
    EXPECT_TRUE(stats->HasBuff(31)) << "1.6 s after the edit";
    Tick(15);
    EXPECT_FALSE(stats->HasBuff(31)) << "2.2 s after the edit";
    EXPECT_FLOAT_EQ(armor, stats->Stat().bsArmor);
    EXPECT_THAT(heard, ElementsAre("added 31", "edited 31", "ran out 31"));
}

TEST_F(StatModuleTest, ABuffAddedUnderAnActiveIdReplacesIt)
{
    const float armor = stats->Stat().bsArmor;
    stats->AddBuff(41, ARMOR, 2, 0, 1, true, true);
    // The second call removes the first buff, taking back its 2 before giving 3, so armour is
    // never raised by 5.
    stats->AddBuff(41, ARMOR, 3, 0, 0, true, true);
    EXPECT_FLOAT_EQ(armor + 3, stats->Stat().bsArmor);
    // 40 ticks are 1.6 s, past the 1 s of the first buff. A leftover timer would by now have
    // removed the second one under the shared id.
    Tick(40);
    EXPECT_TRUE(stats->HasBuff(41)) << "the first one's timer went with it";
    stats->RemoveBuff(41, false);
    EXPECT_FLOAT_EQ(armor, stats->Stat().bsArmor);
    EXPECT_FALSE(stats->IsBuffed());
    EXPECT_THAT(heard, ElementsAre("added 41", "removed 41", "added 41", "removed 41"));
}

TEST_F(StatModuleTest, ADeadSoldierGetsNoBuffAndNoAnnouncement)
{
    std::vector<int> announced;
    stats->buffAdditionStarted.Bind(
        {stats.Get(), [&announced](const StatModule::BuffRequest& request) { announced.push_back(request.buffId); }});
    // A living soldier's request is announced, which proves that the listener works before its
    // silence is relied on.
    stats->AddBuffRequest(Request(41, ARMOR, 1, 0, 0));
    soldier->GetModule<HealthModule>()->Kill();
    // Both ways of requesting a buff are tried after death, and neither may add or announce it.
    stats->ApplyBuffRequest(Request(42, ARMOR, 1, 0, 0));
    stats->AddBuffRequest(Request(42, ARMOR, 1, 0, 0));
    EXPECT_FALSE(stats->HasBuff(42));
    EXPECT_THAT(announced, ElementsAre(41));
}

TEST_F(StatModuleTest, ImmunityComesFromItsStatOrFromTheImmunityToNegativeEffects)
{
    // The reference reaches the module's live stats, so the writes below count at once.
    Stat& stat = stats->Stat();
    stat.immuneToStun = 1;
    EXPECT_TRUE(stats->IsImmuneToStatus(StatusKind::STUN));
    EXPECT_FALSE(stats->IsImmuneToStatus(StatusKind::ROOT));
    stat.immuneToNegativeEffects = 1;
    EXPECT_TRUE(stats->IsImmuneToStatus(StatusKind::ROOT));
    // Stealth is not one of the negative effects, so the general immunity leaves it out and its
    // own stat is needed.
    EXPECT_FALSE(stats->IsImmuneToStatus(StatusKind::STEALTH));
    stat.immuneToStealth = 1;
    EXPECT_TRUE(stats->IsImmuneToStatus(StatusKind::STEALTH));
}

TEST_F(StatModuleTest, ADeployedAgentsCopyLeavesTheParentsTimedBuffsRunning)
{
    const float armor = stats->Stat().bsArmor;
    stats->AddBuff(51, ARMOR, 3, 0, 1, true, true);
    {
        const auto copy = New<StatModule>(*stats);
        EXPECT_FLOAT_EQ(armor + 3, copy->Stat().bsArmor);
        EXPECT_TRUE(copy->IsBuffed());
        // The copy carries the buff and its effect on armour but no timer, so the buff cannot run
        // out on the copy.
        EXPECT_FALSE(copy->BuffIdToBuff().At(51)->HasTimer());
        // Disposed of while the parent's buff is still running, to show that this does not stop
        // the parent's timer.
        copy->Dispose();
    }
    // 30 ticks are 1.2 s, past the buff's 1 s.
    Tick(30);
    EXPECT_FALSE(stats->HasBuff(51)) << "the parent's buff still ran out";
    EXPECT_FLOAT_EQ(armor, stats->Stat().bsArmor);
}

} // namespace Halberd
