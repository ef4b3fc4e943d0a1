/*
 * Stages whole battles between two teams of five and checks that they end, that everybody deploys,
 * and that a seed settles the course of the fight. Muster seeds the random numbers, enlists and
 * deploys the soldiers, waits for them and starts the fight; FightToTheEnd then ticks until a team
 * is gone or time runs out. Meanwhile the callbacks bound by Record write a timed log and keep
 * tallies, which the tests read afterwards. Two fights count as the same when their logs match
 * line by line, so a test that fights again in one process must restart the fight and clear the
 * log first.
 */
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/observers/AbilityLogger.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/AbilityModel.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/FightTest.h"

#include <gmock/gmock.h>

#include <random>
#include <set>
#include <span>

namespace Halberd {
namespace {

using Quillon::Agent;

/// A soldier, where it enters the arena, and the cover of its slot of the grid.
struct Post
{
    // Its position is where the soldier enters, not where it fights: Haddad enters at z = 1 and
    // deploys to the spot at z = 7. Its row and line serve twice, for enlisting and for deploying.
    Testing::BattleAgentTest::SoldierSetup recruit;
    Vector3 spot;
};

/// Five of the Reach against five others, who enter at the two ends of the arena's room (x up to 20, z from 0 to 20)
/// and deploy to the covers of their grids: the front lines six metres apart, the second ones two metres behind.
const Post POSTS[] = {
    {{.name = "Haddad", .position = {8, 0, 1}, .row = 1, .line = 1}, {8, 0, 7}},
    {{.name = "Okoro", .position = {12, 0, 1}, .row = 2, .line = 1}, {12, 0, 7}},
    {{.name = "Lindqvist", .position = {16, 0, 1}, .row = 3, .line = 1}, {16, 0, 7}},
    {{.name = "Brannock", .position = {10, 0, 1}, .row = 1, .line = 2}, {10, 0, 5}},
    {{.name = "Duarte", .position = {14, 0, 1}, .row = 3, .line = 2}, {14, 0, 5}},
    {{.name = "Teague", .team = "Red", .position = {16, 0, 19}, .heading = 180, .row = 1, .line = 1}, {16, 0, 13}},
    {{.name = "Kowal", .team = "Red", .position = {12, 0, 19}, .heading = 180, .row = 2, .line = 1}, {12, 0, 13}},
    {{.name = "Adeyemi", .team = "Red", .position = {8, 0, 19}, .heading = 180, .row = 3, .line = 1}, {8, 0, 13}},
    {{.name = "Anand", .team = "Red", .position = {14, 0, 19}, .heading = 180, .row = 1, .line = 2}, {14, 0, 15}},
    {{.name = "Sato", .team = "Red", .position = {10, 0, 19}, .heading = 180, .row = 3, .line = 2}, {10, 0, 15}},
};

class SkirmishTest : public Testing::FightTest
{
protected:
    SkirmishTest() { UseGrid("DUG_IN"); }

    /// Both teams with mana to spare, their soldiers casting by themselves as soon as their cooldowns allow. Each
    /// deploys to its cover, and the fight begins once all are ready.
    void Muster(int seed, std::span<const Post> posts = POSTS)
    {
        AbilityModel& mana = *Vantor::GameAccessor::GetModel<AbilityModel>();
        mana.maxMana = 100;
        mana.playerMana = 100;
        mana.enemyMana = 100;
        mana.SetAutoMode(true, true);
        // Seeding comes before the first soldier is enlisted, so that random draws made while
        // enlisting and deploying repeat as well.
        Global<Random>().Seed(seed);
        // Log times count from here and not from the world's start, so a later battle in the same
        // world can give the same log.
        start = WorldTime();
        for (const Post& post : posts) {
            Agent& soldier = Enlist(post.recruit);
            // Bound before the deployment, so that what happens on the way to the covers is logged
            // too.
            Record(soldier);
            const Vector3 forward = soldier.teamName == "Blue" ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
            DeployTo(soldier, post.spot, forward, post.recruit.row, post.recruit.line);
        }
        // At 0.04 s a tick this waits at most 60 s. Running out is no error here: the count below
        // then falls short, and the tests compare it with the number of posts.
        for (int tick = 0; tick < 1500 && ReadyCount() < std::ssize(posts); ++tick) {
            Tick();
        }
        // Counted before the further ticks and the fight, as soldiers may lose the idle tag once
        // they act.
        readyCount = ReadyCount();
        // Time for the covers to crouch their soldiers.
        Tick(25);
        // Poses and places go into the log as well, so two runs that deploy differently already
        // differ before the first shot. Poses are keyed by name, which works because no name
        // occurs twice among the posts.
        for (const Ref<Agent>& soldier : soldiers) {
            const std::string& name = soldier->actor->sceneObject->Name();
            const Vector3 at = soldier->actor->sceneObject->transform.Position();
            readyPoses[name] = Pose(*soldier);
            lines.push_back(fmt::format("{:.2f} {} is ready at {:.2f} {:.2f}, {}", WorldTime() - start, name, at.x,
                                        at.z, readyPoses[name]));
        }
        StartFight();
        // Automatic casting and the cooldowns begin only after the fight has started, so the time
        // spent deploying does not count towards the first cast.
        for (const Ref<Agent>& soldier : soldiers) {
            soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(AbilityHelper::AUTO_CAST_TAG);
            const auto abilities = soldier->GetModule<AbilityModule>();
            abilities->StartAbilitiesCooldowns();
            abilities->ApplyPassiveAbilityTag();
        }
    }

    int ReadyCount() const
    {
        return static_cast<int>(std::ranges::count_if(soldiers, [](const Ref<Agent>& soldier) {
            return soldier->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::IDLE);
        }));
    }

    static std::string Pose(const Agent& soldier)
    {
        return soldier.GetModule<Quillon::AnimationModule>()->GetCurrentPoseName(0);
    }

    void Record(Agent& soldier)
    {
        logger.BindEntity(soldier);
        // The name is captured by value and each callback below copies the note, since they run
        // long after this method has returned.
        const auto note = [this, name = soldier.actor->sceneObject->Name()](const std::string& what) {
            lines.push_back(fmt::format("{:.2f} {} {}", WorldTime() - start, name, what));
        };
        const auto abilities = soldier.GetModule<AbilityModule>();
        abilities->abilityStarted.Bind({&soldier, [this, note](AbilityModule&, const AbilityConfig& config) {
                                            note(fmt::format("casts {}", config.name));
                                            ++casts[config.mode];
                                        }});
        const auto health = soldier.GetModule<HealthModule>();
        health->killed.Bind({&soldier, [note](HealthModule&) { note("falls"); }});
        const auto weapon = soldier.GetModule<WeaponModule>();
        // Shots are counted but not logged, so comparing two logs does not compare single shots.
        weapon->shot.Bind({&soldier, [this](WeaponModule&) { ++shots; }});
        const auto target = soldier.GetModule<TargetModule>();
        // A lost target locks to null and is passed over. The set keeps each enemy once, so
        // turning back to an earlier one adds a log line but does not raise the number of enemies
        // aimed at.
        target->targetAgentChanged.Bind({&soldier, [this, note, &soldier](TargetModule& changed) {
                                             if (const Ref<Agent> enemy = changed.TargetAgent().Lock()) {
                                                 note("aims at " + enemy->actor->sceneObject->Name());
                                                 aimedAt[&soldier].insert(enemy.Get());
                                             }
                                         }});
    }

    int LivingOf(std::string_view team) const
    {
        return static_cast<int>(std::ranges::count_if(
            soldiers, [team](const Ref<Agent>& soldier) { return soldier->teamName == team && IsAlive(*soldier); }));
    }

    /// At most three minutes of the battle's time.
    void FightToTheEnd()
    {
        // 4500 ticks of 0.04 s make 180 s. The loop also ends with both teams standing when time
        // runs out, so callers check for themselves that one is gone.
        for (int tick = 0; tick < 4500 && LivingOf("Blue") > 0 && LivingOf("Red") > 0; ++tick) {
            Tick();
        }
    }

    AbilityLogger logger;
    // Muster appends without clearing, so a test with several battles empties this between them.
    // The tallies of casts, shots and targets run on over all battles of a test.
    std::vector<std::string> lines;
    std::map<AbilityMode, int> casts;
    // The addresses serve as keys and for counting only; they are not followed.
    std::map<const Agent*, std::set<const Agent*>> aimedAt;
    std::map<std::string, std::string> readyPoses;
    int readyCount = 0;
    int shots = 0;
    float start = 0;
};

TEST_F(SkirmishTest, FiveAgainstFiveFightUntilOneTeamIsGoneAndTheSameSeedFightsTheSameWay)
{
    // A run that is handed a seed only fights and prints its log for the run that asked. Returning
    // here keeps it from asking for further runs in turn.
    if (const std::optional<int> seed = SeedOfAnotherRun()) {
        Muster(*seed);
        FightToTheEnd();
        PrintForAnotherRun(lines);
        return;
    }
    constexpr int SEED = 11;
    // Both other runs are requested before this one fights, and their logs are collected at the
    // end, where get() waits for them.
    std::future<std::vector<std::string>> repeated = LogOfAnotherRun(SEED);
    std::future<std::vector<std::string>> otherSeed = LogOfAnotherRun(SEED + 1);
    Muster(SEED);
    FightToTheEnd();

    // All deployed; all but the tank crouch behind their covers.
    EXPECT_EQ(std::ssize(POSTS), readyCount) << testing::PrintToString(lines);
    for (const Post& post : POSTS) {
        const std::string& pose = readyPoses[std::string(post.recruit.name)];
        if (post.recruit.name == "Brannock") {
            EXPECT_NE("Crouch", pose);
        } else {
            EXPECT_EQ("Crouch", pose) << post.recruit.name;
        }
    }
    EXPECT_TRUE(LivingOf("Blue") == 0 || LivingOf("Red") == 0) << testing::PrintToString(lines);
    EXPECT_GT(shots, 100);
    EXPECT_GT(casts[AbilityMode::ACTIVE], 0) << testing::PrintToString(lines);
    EXPECT_GT(casts[AbilityMode::PASSIVE], 0) << testing::PrintToString(lines);
    // Somebody whose enemy fell took another.
    EXPECT_TRUE(std::ranges::any_of(aimedAt, [](const auto& entry) { return entry.second.size() > 1; }));
    // The fallen lie dead under the death rule.
    for (const Ref<Agent>& soldier : soldiers) {
        if (!IsAlive(*soldier)) {
            EXPECT_EQ("Killed", soldier->GetModule<Quillon::ArchetypeModule>()->CurrentRule()->name) << soldier->Name();
        }
    }

    EXPECT_EQ(repeated.get(), lines);
    // Seed 12 must give another fight than seed 11; otherwise equal logs would say nothing about
    // the seed.
    EXPECT_NE(otherSeed.get(), lines);
}

TEST_F(SkirmishTest, ALaterBattleOfTheSameProcessUnderTheSameSeedFightsTheSameWay)
{
    // The second world starts well after the first, at times that round otherwise.
    constexpr int SEED = 11;
    Muster(SEED);
    FightToTheEnd();
    // A copy, because the log is cleared for the second battle.
    const std::vector<std::string> first = lines;
    // These frames move the clock on, so the second battle subtracts a larger start from larger
    // times and rounds differently. Logic that leans on absolute time would show up as a different
    // log.
    RunFrames(997);
    RestartFight();
    lines.clear();
    Muster(SEED);
    FightToTheEnd();

    // Two empty logs would be equal too, so the first must hold at least 21 lines.
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(first, lines);
}

/// The soldiers of the sample game's tables.
constexpr std::string_view RECRUITS[] = {"Adeyemi",  "Anand",   "Bailiff", "Brannock", "Collector", "Duarte",
                                         "Ferreira", "Garrity", "Grist",   "Haddad",   "Kowal",     "Lindqvist",
                                         "Okoro",    "Picket",  "Sato",    "Surveyor", "Teague",    "Voss"};

/// Ten soldiers drawn by the seed, on the posts of the skirmish.
std::vector<Post> RandomTeams(int seed)
{
    std::vector<std::string_view> names(std::begin(RECRUITS), std::end(RECRUITS));
    std::mt19937 draw(static_cast<uint32_t>(seed));
    // The shuffle has a generator of its own and leaves the game's random numbers alone. Taking
    // the first ten of eighteen shuffled names means nobody is drawn twice. The standard does not
    // fix how std::shuffle uses its generator, so another standard library may draw other teams
    // for the same seed.
    std::shuffle(names.begin(), names.end(), draw);
    std::vector<Post> posts(std::begin(POSTS), std::end(POSTS));
    for (size_t index = 0; index < posts.size(); ++index) {
        // Only the name changes: team, entry, row, line and spot stay with the post, so any
        // soldier may land in any place.
        posts[index].recruit.name = names[index];
    }
    return posts;
}

/// Five fights in every run, so that a turret of the fourth is deployed again in the fifth; HALBERD_RANDOM_FIGHTS
/// asks for more.
int RandomFightCount()
{
    const char* count = std::getenv("HALBERD_RANDOM_FIGHTS");
    // Unset gives five; text that does not begin with a number makes std::stoi throw.
    return count ? std::stoi(count) : 5;
}

TEST_F(SkirmishTest, SeededFightsOfRandomTeamsAllEndWithEverySoldierDeployed)
{
    const int count = RandomFightCount();
    int ended = 0;
    for (int seed = 1; seed <= count; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // The fixture has already prepared the first fight, so only later seeds need a restart and
        // an empty log.
        if (seed > 1) {
            RestartFight();
            lines.clear();
        }
        const std::vector<Post> posts = RandomTeams(seed);
        Muster(seed, posts);
        FightToTheEnd();

        EXPECT_EQ(readyCount, std::ssize(posts)) << testing::PrintToString(lines);
        // Both teams falling in the same tick counts as an end too.
        const bool hasEnded = LivingOf("Blue") == 0 || LivingOf("Red") == 0;
        EXPECT_TRUE(hasEnded) << testing::PrintToString(lines);
        ended += hasEnded ? 1 : 0;
    }
    std::printf("%d of %d seeded fights ended\n", ended, count);
}

} // namespace
} // namespace Halberd
