/*
 * Exercises the base classes for watchers with two small watchers of its own, and the helper that
 * relays a module of the current target. The watchers are registered by name, named in mounted
 * archetypes and observed through the ACT tag, while the helper is observed through a list of the
 * values it passes on. The common thread is rebinding: after a change of main agent or target, the
 * former one must no longer be heard. Agents and modules are also added late, so binding cannot
 * rely on them being there from the start.
 */
#include "WatcherTest.h"
#include "ai/runtime/archetypes/AbstractWatcherLoader.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/watchers/AbstractAbilitySignalWacher.h"
#include "game/battle/watchers/AbstractOrderWatcher.h"
#include "game/battle/watchers/TargetModuleWatcherHelper.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;
using testing::FloatEq;

/// Tags on every ability that becomes ready.
class ReadyWatcher final : public AbstractAbilitySignalWacher
{
    DECLARE_TYPE(ReadyWatcher, AbstractAbilitySignalWacher);

    void BindSignals(AbilityModule& module) override
    {
        // The handler is inherited, and the base decides there by the ability's mode and type and
        // the enabling tag. Unbinding must name the same object and method, or the binding would
        // stay.
        module.abilityReady.Bind({this, &ReadyWatcher::OnAbilitySignalTriggered});
    }

    void UnbindSignals(AbilityModule& module) override
    {
        module.abilityReady.Unbind({this, &ReadyWatcher::OnAbilitySignalTriggered});
    }
};

/// Tags the supervisor at every health change of its order's main agent.
class MainAgentHurtWatcher final : public AbstractOrderMainAgentWatcher<HealthModule>
{
    DECLARE_TYPE(MainAgentHurtWatcher, AbstractOrderMainAgentWatcher<HealthModule>);

    void BindTargetModule(Agent& supervisor, Quillon::AbstractModule& module) override
    {
        AbstractOrderMainAgentWatcher::BindTargetModule(supervisor, module);
        // The base binds first and unbinds last, so this watcher's own binding lives inside the
        // one of the base.
        static_cast<HealthModule&>(module).healthChanged.Bind({this, &MainAgentHurtWatcher::OnHealthChanged});
    }

    void UnbindTargetModule(Agent& supervisor) override
    {
        // There may be no module to let go of, as when a main agent never got its health; then
        // only the base has something to undo.
        if (const Ref<Quillon::AbstractModule> module = TargetModuleOf(supervisor.id)) {
            static_cast<HealthModule&>(*module).healthChanged.Unbind({this, &MainAgentHurtWatcher::OnHealthChanged});
        }
        AbstractOrderMainAgentWatcher::UnbindTargetModule(supervisor);
    }

    void OnHealthChanged(HealthModule& health)
    {
        // The signal tells whose health changed but not which supervisor cares, so the supervisors
        // known are searched for those whose main agent is the module's owner.
        for (const Quillon::AgentId supervisorId : supervisors) {
            if (MainAgentOf(supervisorId) == health.owner) {
                AddTag(*_environment->GetAgentById(supervisorId), "ACT");
            }
        }
    }

    void BindOrderModule(OrderModule& orderModule) override
    {
        // Recorded before the base binds, so that the supervisor is already in the list if a
        // signal comes from within that call.
        supervisors.push_back(orderModule.owner->id);
        AbstractOrderMainAgentWatcher::BindOrderModule(orderModule);
    }

    // Ids and not references, so the watcher keeps no agent alive; the agent is looked up when it
    // is to be tagged.
    std::vector<Quillon::AgentId> supervisors;
};

} // namespace

class WatcherBasesTest : public WatcherTest
{
protected:
    // An archetype refers to a watcher by these names, so they are registered before a test mounts
    // and spawns one.
    WatcherBasesTest()
    {
        Quillon::AbstractWatcherLoader::LoadWatcher<ReadyWatcher>("readyWatcher");
        Quillon::AbstractWatcherLoader::LoadWatcher<MainAgentHurtWatcher>("mainAgentHurtWatcher");
    }

    static Ref<AbilityConfig> Config(AbilityMode mode, AbilityType type)
    {
        const auto config = New<AbilityConfig>();
        config->mode = mode;
        config->type = type;
        return config;
    }
};

TEST_F(WatcherBasesTest, OnlyActiveAbilitiesOfTheWatchedTypesTagTheEnabledWatchers)
{
    // Two filters act together here: offensive abilities are switched off, and nothing tags the
    // soldier unless it holds ARMED.
    MountArchetype("Medic", "watchers: {readyWatcher: {TagName: ACT, WatchOffensiveAbility: false, "
                            "EnablingTagName: ARMED}}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> medic = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Medic"});
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
    // The module holds no abilities of its own, because the test raises its signal by hand. It is
    // added after both soldiers have spawned, so the watcher must also bind to modules that come
    // later.
    const auto abilities =
        New<AbilityModule>(std::vector<Ref<AbilityConfig>>(), config.constants->abilityModuleById, true, true);
    okoro->AddModule(abilities);
    struct Case
    {
        AbilityMode mode;
        AbilityType type;
        bool isArmed;
        bool tags;
    };
    // The first three cases each break one condition: an offensive type, a passive mode, a soldier
    // that is not armed. The last two meet them all with different types.
    const Case cases[] = {
        {AbilityMode::ACTIVE, AbilityType::OFFENSIVE, true, false},
        {AbilityMode::PASSIVE, AbilityType::HEAL, true, false},
        {AbilityMode::ACTIVE, AbilityType::HEAL, false, false},
        {AbilityMode::ACTIVE, AbilityType::HEAL, true, true},
        {AbilityMode::ACTIVE, AbilityType::DEFENSIVE, true, true},
    };
    for (const Case& ability : cases) {
        // Both tags outlive a case, so they are cleared first; otherwise a tag from one case could
        // pass for the result of the next.
        RemoveTag(*medic, "ACT");
        RemoveTag(*medic, "ARMED");
        if (ability.isArmed) {
            medic->GetModule<Quillon::ArchetypeModule>()->AddTag("ARMED");
        }
        abilities->abilityReady.Execute(*abilities, *Config(ability.mode, ability.type));
        EXPECT_EQ(HasTag(*medic, "ACT"), ability.tags) << EnumName(ability.mode) << " " << EnumName(ability.type);
    }
}

TEST_F(WatcherBasesTest, TheSupervisorFollowsOnlyItsCurrentMainAgent)
{
    MountArchetype("Supervisor", "watchers: {mainAgentHurtWatcher: }\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> supervisor = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
    world->GetTeamByName("Blue")->Add(*supervisor);
    const auto orders = New<OrderModule>();
    supervisor->AddModule(orders);
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    // This agent starts without a health module, so that becoming the main agent and getting the
    // module are two separate steps.
    const Ref<Agent> later = SpawnAgent("Later", {}, "Blue");

    orders->SetMainAgent(okoro.Get());
    SetHealthRatio(*okoro, 0.5f);
    EXPECT_EQ(RuleOf(*supervisor), "Act");

    RemoveTag(*supervisor, "ACT");
    orders->SetMainAgent(later.Get());
    // The former main agent is hurt again after the handover; a binding left on it would bring Act
    // back.
    SetHealthRatio(*okoro, 0.4f);
    EXPECT_EQ(RuleOf(*supervisor), "Wait") << "the former main agent is let go";
    later->AddModule(New<HealthModule>(100));
    SetHealthRatio(*later, 0.5f);
    EXPECT_EQ(RuleOf(*supervisor), "Act") << "a main agent's module is waited for";

    RemoveTag(*supervisor, "ACT");
    orders->SetMainAgent(nullptr);
    SetHealthRatio(*later, 0.4f);
    EXPECT_EQ(RuleOf(*supervisor), "Wait");
}

TEST_F(WatcherBasesTest, TheTargetHelperRelaysTheHealthOfTheCurrentTarget)
{
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
    const Ref<Agent> other = SpawnSoldier({.name = "Kowal", .team = "Red"});
    const auto helper = New<TargetModuleWatcherHelper<HealthModule>>(*okoro);
    std::vector<float> heard;
    // The callback gets the module of the target but the agent that does the targeting, which is
    // why the agent is compared with the helper's own soldier.
    helper->moduleDataChanged.Bind({helper.Get(), [&](Quillon::AbstractModule& module, Agent& agent) {
                                        EXPECT_EQ(&agent, okoro.Get());
                                        heard.push_back(static_cast<HealthModule&>(module).HealthRatio());
                                    }});

    okoro->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
    SetHealthRatio(*kowal, 0.5f);
    // This soldier is not the target yet, so its change to 0.3 is not heard now. The value arrives
    // only when it becomes the target below, which gives the list 1, 0.5, 0.3.
    SetHealthRatio(*other, 0.3f);
    okoro->GetModule<TargetModule>()->SetTargetAgent(other.Get());
    SetHealthRatio(*kowal, 0.4f);
    EXPECT_THAT(heard, ElementsAre(FloatEq(1), FloatEq(0.5f), FloatEq(0.3f)))
        << "a new target is told at once, a former one no more";

    // After this the helper must be silent even though the target stays the same, so the count
    // remains three.
    helper->Dispose();
    SetHealthRatio(*other, 0.2f);
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace Halberd
