/*
 * Checks the watchers that tag a medic when a status or buff lands on another soldier. SpawnSquad
 * creates the medic with the watcher under test and then the two soldiers. Okoro receives the
 * statuses and buffs, and what varies is their kind and who they come from. Besides the tag, the
 * status watchers leave the soldier that caused the status on the medic's blackboard.
 */
#include "game/battle/watchers/StatusWatchers.h"
#include "WatcherTest.h"
#include "ai/runtime/world/Job.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/helpers/battle/JobHelper.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

/// A Blue medic that watches the statuses and buffs of a Red soldier.
class StatusWatchersTest : public WatcherTest
{
protected:
    // The medic comes first, so its watcher has to pick up the two soldiers that are spawned after
    // it.
    void SpawnSquad(const std::string& watchers)
    {
        MountArchetype("Medic", "watchers: {" + watchers + "}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
        medic = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Medic"});
        okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
        kowal = SpawnSoldier({.name = "Kowal", .team = "Blue"});
    }

    /// Kowal's turret.
    Ref<Agent> SpawnTurret()
    {
        const Ref<Agent> turret = SpawnAgent("Turret", {}, "Blue");
        // A plain agent becomes a turret through the deployed job. The family module with Kowal as
        // parent is what lets a status from it be traced back to a soldier.
        world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED));
        world->GetJobByName(JobHelper::DEPLOYED)->Apply(*turret);
        turret->AddModule(New<FamilyModule>());
        turret->GetModule<FamilyModule>()->SetParent(*kowal);
        return turret;
    }

    void AddStatus(StatusKind status, Agent& origin) { okoro->GetModule<StatusModule>()->AddStatus(status, 5, origin); }

    Ref<Agent> medic;
    Ref<Agent> okoro;
    Ref<Agent> kowal;
};

TEST_F(StatusWatchersTest, AControlStatusFromAnotherIsReportedWithTheSoldierBehindIt)
{
    SpawnSquad("allCCStatusWatcher: {TagName: ACT}");
    // Each of these fails one condition: the stun controls but comes from Okoro itself, and the
    // other comes from Kowal but doesn't control.
    AddStatus(StatusKind::STUN, *okoro);
    AddStatus(StatusKind::INVINCIBLE, *kowal);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "neither a stun of its own nor a status that controls nothing";

    // The status comes from the turret, but the origin on the blackboard is Kowal, its parent.
    AddStatus(StatusKind::ROOT, *SpawnTurret());
    EXPECT_EQ(RuleOf(*medic), "Act");
    EXPECT_THAT(AgentSetAt(*medic, AllCCStatusWatcher::KEY_CC), ElementsAre("Okoro"));
    EXPECT_EQ(NameOf(*Blackboard(*medic).Get<Agent>(AllCCStatusWatcher::KEY_ORIGIN)), "Kowal");
}

TEST_F(StatusWatchersTest, OneWatchedStatusCountsAlsoSelfCastWhenItIsPositive)
{
    SpawnSquad("allStatusWatcher: {TagName: ACT, Status: StatusKind.STEALTH, BlackboardKeyOrigin: By}");
    AddStatus(StatusKind::STUN, *kowal);
    EXPECT_EQ(RuleOf(*medic), "Wait");
    // Okoro gives this status to itself and is still reported, unlike with the stun in the test
    // above. The origin is then Okoro too.
    AddStatus(StatusKind::STEALTH, *okoro);
    EXPECT_EQ(RuleOf(*medic), "Act");
    EXPECT_EQ(NameOf(*Blackboard(*medic).Get<Agent>("By")), "Okoro");
}

TEST_F(StatusWatchersTest, TheBuffKindAndDuplicabilityChooseTheBuffsThatTag)
{
    struct Case
    {
        const char* parameters;
        float value;
        bool isDuplicable;
        bool tags;
    };
    // The sign of the value makes a buff (5) or a debuff (-5). With WatchBuff: false a debuff tags
    // whether duplicable or not, while WatchDuplicable: false lets only the buff that isn't
    // duplicable through.
    const Case cases[] = {
        {"WatchBuff: false", -5, true, true},
        {"WatchBuff: false", -5, false, true},
        {"WatchBuff: false", 5, true, false},
        {"WatchBuff: true, WatchDuplicable: false", 5, true, false},
        {"WatchBuff: true, WatchDuplicable: false", 5, false, true},
        {"WatchDuplicable: true", -5, true, true},
    };
    int buffId = 0;
    for (const Case& watched : cases) {
        // Every row mounts "Medic" with other parameters and must start without the tag of the row
        // before, so it needs a new world.
        RestartWorld();
        SpawnSquad(std::string("buffAttachmentWatcher: {TagName: ACT, ") + watched.parameters + "}");
        okoro->GetModule<StatModule>()->AddBuff(++buffId, 1, watched.value, 0, 5, true, watched.isDuplicable);
        EXPECT_EQ(HasTag(*medic, "ACT"), watched.tags) << watched.parameters << " " << watched.value;
    }
}

} // namespace Halberd
