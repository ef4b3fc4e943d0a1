/*
 * Decides whether a soldier can be ranked up, trained, geared or given a weapon, by testing the
 * bits of a mask against the models as they stand. Start fetches the configuration and
 * OnCustomTesselReady the player's data, so queries have to wait for both. The game mode, taken
 * from the battle context or else from team deployment, matters only to ranking up. Recruitable
 * soldiers come by two routes: a scan of the progression on each call, and a session list fed by
 * the soldierAvailable signal.
 */
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/meta/inventory/InventoryService.h"

namespace Halberd {
namespace {

using enum CraftableItemStateEnum;

} // namespace

bool CheckSoldierUpgradeService::IsSoldierUpgradable(uint32_t soldierId, int upgradeMask, GameMode mode) const
{
    const Ref<SoldierProgression> soldier = _player->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    if (!soldier) {
        return false;
    }
    // A mask of 5, for example, tests only RANK_UP and GEAR.
    return ((upgradeMask & RANK_UP) != 0 && CanRankUp(*soldier, mode)) ||
           ((upgradeMask & TRAINING) != 0 && CanTrain(*soldier)) ||
           ((upgradeMask & GEAR) != 0 && CanUpgradeGear(*soldier)) ||
           ((upgradeMask & WEAPON) != 0 && CanChangeWeapon(*soldier));
}

bool CheckSoldierUpgradeService::AreSoldiersUpgradable(int upgradeMask) const
{
    // Read once, so that every soldier is judged in the same mode.
    const GameMode mode = CurrentMode();
    return std::ranges::any_of(_session->allSoldiers, [&](const Ref<SoldierProgression>& soldier) {
        return IsSoldierUpgradable(soldier->soldierId, upgradeMask, mode);
    });
}

std::vector<uint32_t> CheckSoldierUpgradeService::GetUnlockableSoldierIds() const
{
    const GameMode mode = CurrentMode();
    std::vector<uint32_t> soldierIds;
    for (const auto& [soldierId, soldier] : _player->soldierIdToSoldierProgression) {
        // Recruiting passes the same token test as a rank-up, so RANK_UP is asked of locked
        // soldiers. In GUILD_PVP that test fails for everyone and the list is empty.
        if (!soldier->unlocked && IsSoldierUpgradable(soldierId, RANK_UP, mode)) {
            soldierIds.push_back(soldierId);
        }
    }
    return soldierIds;
}

uint32_t CheckSoldierUpgradeService::GetFirstUnlockableSoldierId() const
{
    return _session->newUnlockableSoldierIds.empty() ? 0 : _session->newUnlockableSoldierIds.front();
}

void CheckSoldierUpgradeService::Start()
{
    _items = GetModel<ItemsConfigModel>();
    _soldiers = GetModel<SoldiersConfigModel>();
    _constants = GetModel<ConstantsConfigModel>();
    _training = GetModel<SoldierTrainingModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    VantorComplientService::Start();
}

void CheckSoldierUpgradeService::Destroy()
{
    // The player model is missing if the service is destroyed before OnCustomTesselReady has run,
    // and then nothing was bound.
    if (_player) {
        _player->soldierAvailable.Unbind({this, &CheckSoldierUpgradeService::NewSoldierAvailableHandler});
    }
    VantorComplientService::Destroy();
}

void CheckSoldierUpgradeService::OnCustomTesselReady()
{
    _player = GetTesselModel<PlayerProgressionModel>(this);
    _session = GetTesselModel<PlayerSessionModel>(this);
    _inventory = GetTesselService<InventoryService>();
    _player->soldierAvailable.Bind({this, &CheckSoldierUpgradeService::NewSoldierAvailableHandler});
}

GameMode CheckSoldierUpgradeService::CurrentMode() const
{
    // Without a battle context, the mode set in team deployment counts.
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    return context ? context->mode : _teamDeployment->CurrentGameMode();
}

bool CheckSoldierUpgradeService::CanRankUp(const SoldierProgression& soldier, GameMode mode) const
{
    if (mode == GameMode::GUILD_PVP || soldier.rank >= _soldiers->soldierRankMax) {
        return false;
    }
    const uint32_t* tokenId = _items->tokenIdsBySoldierId.Find(soldier.soldierId);
    // A soldier with no token item has nothing to pay a rank with.
    if (!tokenId) {
        return false;
    }
    // The cost is looked up for CAMPAIGN whatever mode was passed in; the mode serves only to rule
    // out GUILD_PVP above.
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiers, soldier, GameMode::CAMPAIGN);
    const float rankMax = _constants->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);
    // A cost below 1 counts as no rank to buy, not as a free one. With a cost of 30, 30 tokens are
    // enough and 29 are not. The rank must lie below the limit in the constants as well as below
    // soldierRankMax.
    return cost >= 1 && _player->GetItemQuantity(*tokenId) >= cost && rankMax > static_cast<float>(soldier.rank);
}

bool CheckSoldierUpgradeService::CanTrain(const SoldierProgression& soldier) const
{
    // The stored state is filled in by the training service, and a soldier without an entry counts
    // as not trainable. The level is compared afresh because that state may date from before a
    // level change.
    return soldier.soldierLevel < _player->playerLevel &&
           _training->soldierTrainableStateById.GetOr(soldier.soldierId, false);
}

bool CheckSoldierUpgradeService::CanUpgradeGear(const SoldierProgression& soldier) const
{
    const auto gradeMax = static_cast<int>(_constants->constantsById.At(ConstantsIdHelper::GEAR_GRADE_MAX));
    // Raising the gear level itself is enough; the single slots are looked at only when that is
    // not possible.
    if (soldier.CanUpgradeGearLevel(gradeMax)) {
        return true;
    }
    const SoldierConfig& config = *_soldiers->soldiersById.At(soldier.soldierId);
    const std::vector<GearSlotConfig>* slots = config.soldierGearLevelToSoldierGearSlotConfig.Find(soldier.gearLevel);
    if (!slots) {
        return false;
    }
    // Slots configured beyond GEAR_SLOT_COUNT are ignored, and a shorter list is not overrun.
    const int slotCount = std::min(Count(*slots), GearsConfigModel::GEAR_SLOT_COUNT);
    for (int index = 0; index < slotCount; ++index) {
        const CraftableItemStateEnum state = _inventory->GetSlotStatForSoldierId((*slots)[index], soldier.soldierId);
        // One slot is enough, whether its piece is already owned or can be crafted.
        if (state == OWNED || state == CAN_CRAFT) {
            return true;
        }
    }
    return false;
}

bool CheckSoldierUpgradeService::CanChangeWeapon(const SoldierProgression& soldier) const
{
    const std::vector<uint32_t>* weaponIds = _items->orderedWeaponIdsBySoldierId.Find(soldier.soldierId);
    if (!weaponIds) {
        return false;
    }
    return std::ranges::any_of(*weaponIds, [&](uint32_t weaponId) {
        // Unlike gear, a weapon already owned does not count here: only one that can be crafted
        // does.
        return _inventory->GetWeaponState(soldier.soldierId, weaponId) == CAN_CRAFT;
    });
}

void CheckSoldierUpgradeService::NewSoldierAvailableHandler(uint32_t soldierId)
{
    // A soldier announced more than once is listed once.
    AddUnique(_session->newUnlockableSoldierIds, soldierId);
}

} // namespace Halberd
