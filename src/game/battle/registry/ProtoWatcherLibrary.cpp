/*
 * Ties each of the game's watcher classes to the name by which archetypes ask for it. Everything
 * happens in one flat list of registrations, with no condition and no state of its own, so a
 * watcher that is missing from the list is not published by this library. The classes come from
 * the watcher headers included below.
 */
#include "game/battle/registry/ProtoWatcherLibrary.h"

#include "game/battle/watchers/AbilityWatchers.h"
#include "game/battle/watchers/AllTagWatcher.h"
#include "game/battle/watchers/BattleStateWatcher.h"
#include "game/battle/watchers/CanShootWatcher.h"
#include "game/battle/watchers/CoverWatchers.h"
#include "game/battle/watchers/HealthWatcher.h"
#include "game/battle/watchers/HealthWatchers.h"
#include "game/battle/watchers/OrderMainAgentWatchers.h"
#include "game/battle/watchers/OrderWatchers.h"
#include "game/battle/watchers/OwnerWatchers.h"
#include "game/battle/watchers/SoldierReportWatchers.h"
#include "game/battle/watchers/StatusWatchers.h"
#include "game/battle/watchers/TargetWatchers.h"

namespace Halberd {

// The names are string literals, not derived from the classes, so renaming a class leaves the name
// in the files valid. Nearly all are the class name with a small first letter; the two that differ
// are marked below.
void ProtoWatcherLibrary::Load()
{
    LoadWatcher<AllTagWatcher>("allTagWatcher");
    LoadWatcher<HealthWatcher>("healthWatcher");
    LoadWatcher<OwnerHealthWatcher>("ownerHealthWatcher");
    LoadWatcher<AllHealthWatcher>("allHealthWatcher");
    LoadWatcher<HealthToStatWatcher>("healthToStatWatcher");
    LoadWatcher<SoldierHealedWatcher>("soldierHealedWatcher");
    // Here the "s" of "set" is small, unlike in the class name.
    LoadWatcher<AgentSetHealthOnceWatcher>("agentsetHealthOnceWatcher");
    LoadWatcher<TargetHealthWatcher>("targetHealthWatcher");
    LoadWatcher<CriticalDamageWatcher>("criticalDamageWatcher");
    // This name and the next differ by a single letter but stand for two separate classes, so take
    // care not to swap them.
    LoadWatcher<OwnerDamagedWatcher>("ownerDamagedWatcher");
    LoadWatcher<OwnerDamageWatcher>("ownerDamageWatcher");
    LoadWatcher<OwnerHealedWatcher>("ownerHealedWatcher");
    LoadWatcher<AllCCStatusWatcher>("allCCStatusWatcher");
    LoadWatcher<AllStatusWatcher>("allStatusWatcher");
    LoadWatcher<OwnerShieldWatcher>("ownerShieldWatcher");
    LoadWatcher<ReloadWatcher>("reloadWatcher");
    LoadWatcher<AllShieldWatcher>("allShieldWatcher");
    LoadWatcher<KillWatcher>("killWatcher");
    LoadWatcher<HasTargetWatcher>("hasTargetWatcher");
    LoadWatcher<TargetedWatcher>("targetedWatcher");
    LoadWatcher<IsTargetedWatcher>("isTargetedWatcher");
    LoadWatcher<AllTargetWatcher>("allTargetWatcher");
    // This name goes without the "Watcher" ending that the others have.
    LoadWatcher<HasSmartCoverNearbyWatcher>("hasSmartCoverNearby");
    LoadWatcher<HasCoverWatcher>("hasCoverWatcher");
    LoadWatcher<AllCoverWatcher>("allCoverWatcher");
    LoadWatcher<HasGridPointWatcher>("hasGridPointWatcher");
    LoadWatcher<BuffAttachmentWatcher>("buffAttachmentWatcher");
    LoadWatcher<AbilityWatcher>("abilityWatcher");
    LoadWatcher<AbilityCastWatcher>("abilityCastWatcher");
    LoadWatcher<AbilityStartWatcher>("abilityStartWatcher");
    LoadWatcher<AbilityQueueWatcher>("abilityQueueWatcher");
    LoadWatcher<CanShootWatcher>("canShootWatcher");
    LoadWatcher<OrderMainAgentWatcher>("orderMainAgentWatcher");
    LoadWatcher<OrderHoldDamageAbsorbtionWatcher>("orderHoldDamageAbsorbtionWatcher");
    LoadWatcher<OrderCombatAidCleanseCountWatcher>("orderCombatAidCleanseCountWatcher");
    LoadWatcher<OrderAgainTenacityWatcher>("orderAgainTenacityWatcher");
    LoadWatcher<BattleStateWatcher>("battleStateWatcher");
}

} // namespace Halberd
