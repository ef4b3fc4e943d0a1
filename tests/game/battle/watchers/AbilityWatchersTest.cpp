/*
 * Checks the watchers that turn ability and movement signals into tags, and the rules that those
 * tags select. A soldier is spawned with a small archetype, receives an ability module afterwards,
 * and then has the module's signals executed by hand, so no real cast or cooldown has to play out.
 * The rule or tag read right after a signal shows how the watcher answered it. Tests that go
 * through several cases restart the world before each one, so tags and watched soldiers do not
 * leak into the next.
 */
#include "game/battle/watchers/AbilityWatchers.h"
#include "WatcherTest.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "framework/game/Game.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/battle/watchers/CanShootWatcher.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {
namespace {

using Quillon::Agent;

} // namespace

/// Soldiers that run "Caster", whose rules follow the ability watcher's tags, with abilities added after their birth.
class AbilityWatchersTest : public WatcherTest
{
protected:
    AbilityWatchersTest()
    {
        // Cast outranks Passive, and Wait has no condition, so it is the rule that remains when
        // neither tag is set. The name of the current rule therefore tells which tag the watcher
        // has put on the soldier.
        MountArchetype("Caster",
                       "watchers: {abilityWatcher: }\nrules: {Wait: , "
                       "Cast: {when: ACTIVE_ABILITY, priority: 5}, Passive: {when: PASSIVE_ABILITY, priority: 4}}");
        const auto cancel = [this](const Vantor::AnyCommand&) { ++cancels; };
        Vantor::Game::Instance().dispatcher.BindHandler(TypeOf<CancelAbilityCommand>(),
                                                        Vantor::CommandHandler::Unowned(cancel));
    }

    Ref<AbilityModule> GiveAbilities(Agent& soldier)
    {
        // The abilities come from Haddad's configuration whoever receives them, so the soldiers in
        // these tests differ by team and tags, not by what they can cast.
        const auto abilities = New<AbilityModule>(config.Soldier("Haddad").abilityConfigs,
                                                  config.constants->abilityModuleById, true, true);
        soldier.AddModule(abilities);
        return abilities;
    }

    static const AbilityConfig& ConfigOf(const AbilityModule& abilities, AbilityMode mode)
    {
        return *abilities.GetAbilityConfigByMode(mode);
    }

    // Cancel commands received so far. The handler only adds to it, so a test with several cases
    // has to set it back to zero for each.
    int cancels = 0;
};

TEST_F(AbilityWatchersTest, OnlyThePlayersActiveAbilityWaitsForAutomaticCasting)
{
    struct Case
    {
        const char* team;
        AbilityMode mode;
        bool isAutoCast;
        const char* rule;
    };
    // The soldier's name stays the same and the team decides: Blue without the automatic tag
    // waits, while Red casts without needing it. Passive abilities are announced for both teams
    // with no such tag.
    const Case cases[] = {
        {"Blue", AbilityMode::ACTIVE, false, "Wait"},    {"Blue", AbilityMode::ACTIVE, true, "Cast"},
        {"Red", AbilityMode::ACTIVE, false, "Cast"},     {"Blue", AbilityMode::PASSIVE, false, "Passive"},
        {"Red", AbilityMode::PASSIVE, false, "Passive"},
    };
    for (const Case& ready : cases) {
        RestartWorld();
        const Ref<Agent> soldier = SpawnSoldier({.name = "Okoro", .team = ready.team, .archetype = "Caster"});
        if (ready.isAutoCast) {
            // The tag has to be there before the ready signal, which is when the watcher's answer
            // is checked.
            soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(AbilityHelper::AUTO_CAST_TAG);
        }
        const Ref<AbilityModule> abilities = GiveAbilities(*soldier);
        abilities->abilityReady.Execute(*abilities, ConfigOf(*abilities, ready.mode));
        EXPECT_EQ(RuleOf(*soldier), ready.rule) << ready.team << " " << EnumName(ready.mode) << " " << ready.isAutoCast;
    }
}

TEST_F(AbilityWatchersTest, AnInterruptedPlayerAbilityEndsThePendingCast)
{
    struct Case
    {
        const char* team;
        bool isInterrupted;
        int cancels;
    };
    // The pending cast is cancelled only for Blue and only on an interruption. A normal end, or an
    // interrupted enemy, must leave the count at 0, though the soldier goes back to Wait in all
    // three cases.
    const Case cases[] = {{"Blue", true, 1}, {"Blue", false, 0}, {"Red", true, 0}};
    for (const Case& end : cases) {
        RestartWorld();
        cancels = 0;
        const Ref<Agent> soldier = SpawnSoldier({.name = "Okoro", .team = end.team, .archetype = "Caster"});
        // Without this tag the Blue soldier would stay at Wait, and the later return to Wait would
        // prove nothing. The assertion on Cast below guards the same point.
        soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(AbilityHelper::AUTO_CAST_TAG);
        const Ref<AbilityModule> abilities = GiveAbilities(*soldier);
        const AbilityConfig& active = ConfigOf(*abilities, AbilityMode::ACTIVE);
        abilities->abilityReady.Execute(*abilities, active);
        ASSERT_EQ(RuleOf(*soldier), "Cast");
        if (end.isInterrupted) {
            // Executing the signal by hand does not go through the ability itself, so the state is
            // set first; a listener that looks it up then finds the ability interrupted.
            abilities->GetAbilityByMode(AbilityMode::ACTIVE)->state = AbilityState::INTERRUPTED;
            abilities->abilityInterrupted.Execute(*abilities, active);
        } else {
            abilities->abilityEnded.Execute(*abilities, active);
        }
        EXPECT_EQ(RuleOf(*soldier), "Wait") << end.team << " " << end.isInterrupted;
        EXPECT_EQ(cancels, end.cancels) << end.team << " " << end.isInterrupted;
    }
}

TEST_F(AbilityWatchersTest, TheSignalWatchersTagTheWatchersOfTheSoldierThatActs)
{
    const char* const watchers[] = {"abilityCastWatcher", "abilityStartWatcher", "abilityQueueWatcher"};
    for (const char* watcher : watchers) {
        RestartWorld();
        // Each watcher gets an archetype of its own, so a tag on the medic can only come from the
        // one watcher under test.
        const std::string archetype = std::string("Medic-") + watcher;
        MountArchetype(archetype, std::string("watchers: {") + watcher + ": {TagName: ACT}}\n" +
                                      "rules: {Wait: , Act: {when: ACT, priority: 5}}");
        const Ref<Agent> medic = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = archetype});
        // The acting soldier is on the other team and has none of these watchers. The tag must
        // land on the medic, who watches, and not depend on the two being allies.
        const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
        const Ref<AbilityModule> abilities = GiveAbilities(*okoro);
        const AbilityConfig& active = ConfigOf(*abilities, AbilityMode::ACTIVE);
        // The order matches the list of watcher names: channel start belongs to the cast watcher,
        // start to the start watcher, and waiting to the queue watcher.
        AbilityModule::AbilitySignal* const signals[] = {&abilities->abilityChannelStarted, &abilities->abilityStarted,
                                                         &abilities->abilityWaitingForQueue};
        for (AbilityModule::AbilitySignal* signal : signals) {
            signal->Execute(*abilities, active);
            // The name is wrapped in a string view because comparing two plain character pointers
            // would compare addresses, not text.
            const bool isOwnSignal = (std::string_view(watcher) == "abilityCastWatcher" && signal == signals[0]) ||
                                     (std::string_view(watcher) == "abilityStartWatcher" && signal == signals[1]) ||
                                     (std::string_view(watcher) == "abilityQueueWatcher" && signal == signals[2]);
            EXPECT_EQ(HasTag(*medic, "ACT"), isOwnSignal) << watcher;
            // Clears the tag between signals; otherwise the first match would still show when the
            // next signal is checked.
            RemoveTag(*medic, "ACT");
        }
        // The three signals are sent a second time. Whichever one the watcher listens to, it must
        // tag the medic again, which fails if it lets go of a soldier after the first report.
        abilities->abilityStarted.Execute(*abilities, active);
        abilities->abilityChannelStarted.Execute(*abilities, active);
        abilities->abilityWaitingForQueue.Execute(*abilities, active);
        EXPECT_TRUE(HasTag(*medic, "ACT")) << watcher << ": the soldier stays watched";
    }
}

TEST_F(AbilityWatchersTest, OnlyAWeaponThatCannotFireOnTheMoveWaitsForTheSoldierToStand)
{
    MountArchetype("Gunner", "watchers: {canShootWatcher: }\nrules: {Wait: , Shoot: {when: CAN_SHOOT, priority: 5}}");
    for (const bool canMoveWhileShoot : {false, true}) {
        RestartWorld();
        // All of Okoro's weapons are changed, so the result does not depend on which one he
        // carries, and this is done before he is spawned.
        for (const Ref<WeaponConfig>& weapon :
             config.soldiers->soldiersById.At(config.Soldier("Okoro").id)->idToWeapons.Values()) {
            weapon->canMoveWhileShoot = canMoveWhileShoot;
        }
        const Ref<Agent> gunner = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Gunner"});
        Quillon::LocomotionModule& locomotion = *gunner->GetModule<Quillon::LocomotionModule>();
        EXPECT_EQ(RuleOf(*gunner), "Wait") << "the tag waits for the first change of pace";
        // The paces are made up and sent by hand, so the gunner need not walk. Standing lets him
        // shoot and running takes the tag back; with a weapon that fires on the move the watcher
        // never sets the tag.
        locomotion.paceChanged.Execute(locomotion, Quillon::Pace(0, "Stand", 0, 0));
        EXPECT_EQ(RuleOf(*gunner), canMoveWhileShoot ? "Wait" : "Shoot") << canMoveWhileShoot;
        locomotion.paceChanged.Execute(locomotion, Quillon::Pace(2, "Run", 3, 5));
        EXPECT_EQ(RuleOf(*gunner), "Wait") << canMoveWhileShoot;
    }
}

} // namespace Halberd
