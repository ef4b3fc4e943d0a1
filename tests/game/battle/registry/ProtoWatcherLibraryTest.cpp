/*
 * Loads the battle watchers and checks that each listed name finds a prototype whose clone reports
 * the expected class. The names are exact keys into the shared watcher provider, which Load() has
 * to fill before the lookups.
 */
#include "game/battle/registry/ProtoWatcherLibrary.h"
#include "ai/foundation/registries/Provider.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {

class ProtoWatcherLibraryTest : public Testing::EngineTest
{
};

TEST_F(ProtoWatcherLibraryTest, EveryWatcherIsPublishedUnderItsNameAndClonesToItsOwnClass)
{
    ProtoWatcherLibrary().Load();

    // A key is not always the class name with a small first letter: "hasSmartCoverNearby" drops
    // the ending "Watcher", and "agentsetHealthOnceWatcher" has a small s where the class has
    // "Set".
    const std::vector<std::pair<std::string, std::string>> nameToClass{
        {"allTagWatcher", "AllTagWatcher"},
        {"healthWatcher", "HealthWatcher"},
        {"allHealthWatcher", "AllHealthWatcher"},
        {"healthToStatWatcher", "HealthToStatWatcher"},
        {"agentsetHealthOnceWatcher", "AgentSetHealthOnceWatcher"},
        {"criticalDamageWatcher", "CriticalDamageWatcher"},
        {"allCCStatusWatcher", "AllCCStatusWatcher"},
        {"allStatusWatcher", "AllStatusWatcher"},
        {"allShieldWatcher", "AllShieldWatcher"},
        {"killWatcher", "KillWatcher"},
        {"hasTargetWatcher", "HasTargetWatcher"},
        {"isTargetedWatcher", "IsTargetedWatcher"},
        {"allTargetWatcher", "AllTargetWatcher"},
        {"hasSmartCoverNearby", "HasSmartCoverNearbyWatcher"},
        {"hasCoverWatcher", "HasCoverWatcher"},
        {"allCoverWatcher", "AllCoverWatcher"},
        {"hasGridPointWatcher", "HasGridPointWatcher"},
        {"buffAttachmentWatcher", "BuffAttachmentWatcher"},
        {"abilityWatcher", "AbilityWatcher"},
        {"abilityCastWatcher", "AbilityCastWatcher"},
        {"abilityStartWatcher", "AbilityStartWatcher"},
        {"abilityQueueWatcher", "AbilityQueueWatcher"},
        {"canShootWatcher", "CanShootWatcher"},
        {"orderCombatAidCleanseCountWatcher", "OrderCombatAidCleanseCountWatcher"},
        {"orderAgainTenacityWatcher", "OrderAgainTenacityWatcher"},
        {"battleStateWatcher", "BattleStateWatcher"},
    };
    auto& watchers = Quillon::Provider<Quillon::AbstractArchetypePropertyWatcher>::Instance();
    for (const auto& [name, className] : nameToClass) {
        const Ref<Quillon::AbstractArchetypePropertyWatcher> prototype = watchers.Get(name);
        // Ends the test before a null prototype is dereferenced, and names the missing key.
        ASSERT_TRUE(prototype) << name;
        EXPECT_EQ(className, prototype->Clone()->TypeName()) << name;
    }
    // The matcher ignores order and allows further names, so the watcher can gain parameters
    // freely, while losing or renaming one of these five fails. Asking a clone shows that copies
    // declare them too.
    EXPECT_THAT(watchers.Get("allStatusWatcher")->Clone()->ParameterNames(),
                testing::IsSupersetOf({"TagName", "WatchEnemy", "BlackboardKey", "BlackboardKeyOrigin", "Status"}));
}

} // namespace Halberd
