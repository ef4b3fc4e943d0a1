#include "game/battle/debug/ManualSetupService.h"

#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/ManualSetupHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

namespace Halberd {

void ManualSetupService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _battles = GetModel<BattlesConfigModel>();
    _items = GetModel<ItemsConfigModel>();
    _soldiers = GetModel<SoldiersConfigModel>();
}

void ManualSetupService::OnCustomTesselReady()
{
    _setupModel = GetTesselModel<ManualSetupModel>(this);
}

void ManualSetupService::SetMissionRef(const AMissionConfig& mission)
{
    ManualSetup& setup = _setupModel->setup;
    setup.missionId = mission.missionId;
    setup.arenaId = mission.arenaId;
    if (const Ref<BattleConfig>* battle = _battles->battlesById.Find(mission.battleId)) {
        SetBattleRef(**battle);
    }
}

void ManualSetupService::SetBattleRef(const BattleConfig& battle)
{
    ManualSetup& setup = _setupModel->setup;
    setup.battleId = battle.id;
    setup.templateName = battle.templateSceneName;
    const size_t waveCount = std::min(battle.waves.size(), static_cast<size_t>(ManualSetupHelper::MAX_WAVES));
    for (size_t wave = 0; wave < waveCount; ++wave) {
        const std::vector<int64_t>& loadoutIds = battle.waves[wave];
        const size_t count = std::min(loadoutIds.size(), static_cast<size_t>(ManualSetupHelper::MAX_SOLDIERS_PER_WAVE));
        for (size_t position = 0; position < count; ++position) {
            const size_t slot = wave * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE + position;
            const uint32_t soldierId = battle.soldiers.at(wave).at(position);
            const Ref<SoldierLoadoutConfig> loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                loadoutIds[position], soldierId, *_soldiers, *_battles, *_items);
            setup.redTeamSoldierProgressions.at(slot) = loadout ? loadout->soldierProgression : nullptr;
            setup.redTeamStatuses.at(slot) = battle.statuses.at(wave).at(position);
        }
    }
}

} // namespace Halberd
