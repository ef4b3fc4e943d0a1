/*
 * Checks the texts that the stat and store loggers build and where they end up. The stat logger
 * holds a damage report in static state: an Init call starts it, Log calls add lines, Conclude
 * adds the last one, and the text can then be read, printed or appended to a file. The store
 * logger returns its description instead. The LOG_STAT and LOG_STORE macros drop a call while
 * IS_ON is false; the other tests call the classes directly and so work with both switches off.
 */
#include "ai/runtime/agents/Agent.h"
#include "base/files/Files.h"
#include "engine/scene/SceneObject.h"
#include "game/data/stats/Stat.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/logs/StatsConditionalLogger.h"
#include "game/helpers/logs/StoreConditionalLogger.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

class ConditionalLoggersTest : public EngineTest
{
protected:
    static Ref<Quillon::Agent> Soldier(std::string_view name)
    {
        const Ref<Quillon::Agent> agent = New<Quillon::Agent>();
        // A report takes the name from the actor's scene object and the number from the agent's
        // id; without an actor the agent is reported as DEAD_AGENT.
        agent->actor = New<Quillon::Actor>(SceneObject::Create(std::string(name)));
        return agent;
    }
};

TEST_F(ConditionalLoggersTest, ASwitchedOffCallRunsNeitherItselfNorItsArguments)
{
    // Stops the build if either logger is switched on, because the zero count expected below holds
    // just for loggers that are off.
    static_assert(!StatsConditionalLogger::IS_ON && !StoreConditionalLogger::IS_ON);
    int evaluated = 0;
    const auto argument = [&] {
        // Counts a side effect: a plain function with an early return would still evaluate its
        // argument and raise this count.
        ++evaluated;
        return std::string("never");
    };
    LOG_STAT(Log(argument()));
    LOG_STORE(Log(argument()));
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(ConditionalLoggersTest, ADamageReportOpensWithWhoHitWhom)
{
    const Ref<Quillon::Agent> target = Soldier("Picket");
    const Ref<Quillon::Agent> shooter = Soldier("Brannock");
    StatsConditionalLogger::InitDamageLog(*target, shooter.Get());
    StatsConditionalLogger::LogOriginalDamage(-40);
    // The logger prints the amount as given and does no arithmetic: -40 times 0.25 is not -30, yet
    // the report repeats -30.
    StatsConditionalLogger::LogDamageAfterApplying(-30, "armor", 0.25f);
    StatsConditionalLogger::LogDamageAfterApplying(
        -20, "skill armor", 1.5f, StatsConditionalLogger::GetSkillArmorDetails(12, std::array{1.5f, 0.5f}));
    StatsConditionalLogger::ConcludeDamageLog(-20);
    EXPECT_EQ(StatsConditionalLogger::DamageLog(),
              fmt::format("Picket({}) received -20 dmg from Brannock({}).\n"
                          "Original damage = -40 dmg.\n"
                          "Damage after applying 'armor' mod [0.25] = -30 dmg.\n"
                          "Damage after applying 'skill armor' mod [1.5] (original armor [12] modified by 1.5 reduced "
                          "by potency 0.5) = -20 dmg.\n"
                          "Final damage apply to health = -20 dmg.\n",
                          target->id, shooter->id));

    // A source that has gone, or none at all, is a dead agent.
    const Ref<Quillon::Agent> gone = Soldier("Gone");
    gone->actor = nullptr;
    // The cast gives both elements one type; a bare nullptr beside an Agent pointer would leave
    // the list's type undeducible.
    for (Quillon::Agent* source : {static_cast<Quillon::Agent*>(nullptr), gone.Get()}) {
        StatsConditionalLogger::InitDamageLog(*target, source);
        StatsConditionalLogger::LogOriginalDamage(-5);
        StatsConditionalLogger::ConcludeDamageLog(-5);
        EXPECT_EQ(StatsConditionalLogger::DamageLog(),
                  fmt::format("Picket({}) received -5 dmg from DEAD_AGENT.\nOriginal damage = -5 dmg.\n"
                              "Final damage apply to health = -5 dmg.\n",
                              target->id));
    }
    // Concluding a report does not clear it, so the last one from the loop is still there to be
    // printed and, below, read and appended twice.
    StatsConditionalLogger::PrintDamageLogToEngineConsole();
    EXPECT_EQ(console.Take("DEAD_AGENT"), 1);

    // Two reports in turn land one after the other in the file.
    TemporaryFolder folder;
    const std::string path = (folder / "damage.txt").string();
    const std::string report = StatsConditionalLogger::DamageLog();
    StatsConditionalLogger::AppendDamageLogToFile(path);
    StatsConditionalLogger::AppendDamageLogToFile(path);
    EXPECT_EQ(Files::Read(path), report + report);
}

TEST_F(ConditionalLoggersTest, StatReportsKeepOnlyWhatTheyAreAbout)
{
    EXPECT_EQ(StatsConditionalLogger::GetSkillArmorDetails(10, std::array{2.0f, 0.25f, 4.0f}),
              "original armor [10] modified by 2 reduced by potency 0.25 divided by dot duration 4");

    StatsConditionalLogger::InitSoldierStatsLog();
    // The bonuses of 0 and -2 are left out; 7.5 is above zero and gets a line.
    StatsConditionalLogger::AppendGearBonusToSoldierStatsLog({{0, 0}, {3, -2}, {6, 7.5f}});
    EXPECT_EQ(StatsConditionalLogger::SoldierStatsLog(), "Gear bonus on 6 = 7.5\n");

    Stat weapon;
    weapon.bsDmg = 2;
    weapon.criticalDamageReduction = 0.1f;
    StatsConditionalLogger::LogWeaponSuccessfulShot(weapon, 10, 20, false, 1.5f, 1.4f);
    EXPECT_EQ(StatsConditionalLogger::WeaponLog(), "Dealing weapon damage: 20\nWeapon damage : 10, bsDmg : 2\n");
    // The critical hit is 10 * 2 * 1.4 = 28, where 1.4 is the multiplier 1.5 less the target's
    // reduction of 0.1. The report starts over without an Init call.
    StatsConditionalLogger::LogWeaponSuccessfulShot(weapon, 10, 28, true, 1.5f, 1.4f);
    EXPECT_EQ(StatsConditionalLogger::WeaponLog(),
              "Dealing weapon damage: 20\nWeapon damage : 10, bsDmg : 2\nCrit damage 1.5. Target stat damage "
              "reduction 0.1\nAdding critical damage 28 : dmg = 28\n");
    EXPECT_EQ(console.Take("Dealing weapon damage"), 2);
}

TEST_F(ConditionalLoggersTest, AnOfferIsDescribedFieldByFieldAfreshEachTime)
{
    StoreModel store;
    store.categories.Add("weapons", "Weapons");
    store.tags.Add("hot", "Hot deal");
    StoreOffer offer;
    offer.name = "Crate";
    offer.type = StoreOfferTypeEnum::TEMPORARY;
    // The store has no category with this id, so the description shows null after it. The tag
    // "new" is unknown as well and leaves an empty text after the comma.
    offer.category = "armour";
    offer.lootReferences = {4, 9};
    offer.tags = {"hot", "new"};
    offer.priorityNumber = 3;

    const std::string description = StoreConditionalLogger::DescribeOffer(store, offer);
    EXPECT_TRUE(description.starts_with("Offer <Crate> details :\n[name: Crate]\n[type: 2/TEMPORARY]\n"));
    EXPECT_NE(description.find("[lootReferences: 4,9]]\n"), std::string::npos);
    EXPECT_NE(description.find("[category: armour/null]\n"), std::string::npos);
    EXPECT_NE(description.find("[prioripriorityNumbertyId: 3]\n"), std::string::npos);
    EXPECT_NE(description.find("[tags: [hot, new][Hot deal, ]]\n"), std::string::npos);
    EXPECT_EQ(description.find("oldPrice"), std::string::npos);

    StoreOffer gacha;
    gacha.name = "Draw";
    gacha.type = StoreOfferTypeEnum::GACHA;
    // An offer that sets no category loses that line altogether, unlike an unknown category, which
    // shows null.
    const std::string second = StoreConditionalLogger::DescribeOffer(store, gacha);
    EXPECT_EQ(second.find("Crate"), std::string::npos);
    EXPECT_EQ(second.find("[category:"), std::string::npos);
    EXPECT_NE(second.find("[type: 3/GACHA]"), std::string::npos);

    // Writes to the console although IS_ON is false.
    StoreConditionalLogger::LogOfferNotConditional(store, offer);
    EXPECT_EQ(console.Take("Offer <Crate> details :"), 1);
}

} // namespace
} // namespace Testing
