/*
 * Binds one handler to two tags of a boss's archetype module; the first of them to be added ends
 * the watch and asks for the entry cinematic. One boss is watched at a time.
 */
#include "game/battle/states/BossEntryWatch.h"

#include "ai/runtime/agents/Agent.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/states/TagListening.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

void BossEntryWatch::Watch(Quillon::ArchetypeModule& boss, Handle<BattleCinematicService> cinematics)
{
    // A boss still watched is let go of first, so a second call cannot leave two bindings behind.
    Stop();
    _boss = &boss;
    _cinematics = std::move(cinematics);
    boss.BindTagAdded(TagHelper::DEPLOY, {this, &BossEntryWatch::OnBossStartDeployed});
    boss.BindTagAdded(TagHelper::DEPLOY_TANK, {this, &BossEntryWatch::OnBossStartDeployed});
}

void BossEntryWatch::Stop()
{
    // The handle is emptied before the unbinding, so a second Stop finds null and does nothing.
    if (const Handle<Quillon::ArchetypeModule> boss = std::exchange(_boss, nullptr)) {
        UnbindTagAddedIfBound(*boss, TagHelper::DEPLOY, {this, &BossEntryWatch::OnBossStartDeployed});
        UnbindTagAddedIfBound(*boss, TagHelper::DEPLOY_TANK, {this, &BossEntryWatch::OnBossStartDeployed});
    }
}

void BossEntryWatch::OnBossStartDeployed(Quillon::ArchetypeModule& boss)
{
    // Drops both tags, so a boss that gets one and then the other launches a single cinematic.
    // Stop leaves _cinematics set, for use below.
    Stop();
    const Handle<Quillon::Agent> agent = boss.owner;
    const Ref<SoldierConfig> config = agent ? BattleHelper::GetBlackboardSoldierConfig(*agent) : nullptr;
    if (config && _cinematics) {
        _cinematics->LaunchBossEntryCinematic(agent->id, config->id);
    }
}

} // namespace Halberd
