/*
 * Supplies the loadouts of a battle's enemies and decides which weapon a soldier carries. The wave
 * functions all lead to GetOrCreateSoldierLoadout, which searches the instance map of the battles
 * model and, if need be, copies a template into it. GetWeaponIdForSoldier only reads that map,
 * under the same merged key, so creating the loadouts has to come first.
 */
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/text/StringExtension.h"

#include <fmt/format.h>

namespace Halberd::SoldierLoadoutConfigHelper {

// The soldier is looked up before anything else, so an unknown one gives nothing even if the
// loadout has an instance. After that come the id as given, the merged key and last the template.
Ref<SoldierLoadoutConfig> GetOrCreateSoldierLoadout(int64_t loadoutId, uint32_t soldierId,
                                                    const SoldiersConfigModel& soldiersModel,
                                                    BattlesConfigModel& battlesModel,
                                                    const ItemsConfigModel& itemsModel)
{
    const Ref<SoldierConfig> soldier = soldiersModel.GetSoldierConfigById(soldierId);
    if (!soldier) {
        return nullptr;
    }

    // The id may already be that of an instance.
    auto& instances = battlesModel.soldierLoadoutInstancesById;
    if (instances.Contains(loadoutId)) {
        return instances.At(loadoutId);
    }

    // The key is made from both the loadout and the soldier, so that one template can serve
    // several soldiers with an instance for each.
    const int64_t key = SoldierLoadoutConfig::MergeSoldierLoadoutID(loadoutId, soldier->ReferenceNumber());
    if (instances.Contains(key)) {
        return instances.At(key);
    }

    const Ref<SoldierLoadoutConfig> loadoutTemplate = battlesModel.soldierLoadoutsById.GetOr(loadoutId, nullptr);
    if (!loadoutTemplate) {
        return nullptr;
    }

    // The instance needs a progression of its own: the writes below go through it, and would reach
    // the template if the two shared one.
    const Ref<SoldierLoadoutConfig> instance = New<SoldierLoadoutConfig>(*loadoutTemplate);
    SoldierProgression& progression = *instance->soldierProgression;
    instance->id = key;
    progression.soldierId = soldierId;
    // The template gives only a weapon tier. Which weapon that means depends on the soldier.
    progression.selectedWeaponId = itemsModel.GetWeaponId(*soldier, progression.selectedWeaponTier);
    return instances.Add(key, instance);
}

// Loadouts and soldiers are paired by place: entry 2 of the wave's loadouts goes with entry 2 of
// its soldiers. The soldier list must therefore be at least as long as the loadout list.
Loadouts GetWaveSoldierLoadout(int waveIndex, const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                               BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel)
{
    // Tested before the current battle is read, so the sandbox needs no battle configuration here.
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        return {};
    }

    const BattleConfig& battle = *battleModel.CurrentConfig();
    // The two tables are separate, so the wave must be present in both.
    if (!HasIndex(battle.waves, waveIndex) || !HasIndex(battle.soldiers, waveIndex)) {
        LiveLogger::LogError(fmt::format("Can't found loadout on battle {} for wave {}", battle.id, waveIndex));
        return {};
    }

    const auto& loadoutIds = At(battle.waves, waveIndex);
    const auto& soldierIds = At(battle.soldiers, waveIndex);
    Loadouts loadouts;
    for (size_t index = 0; index < loadoutIds.size(); ++index) {
        loadouts.push_back(GetOrCreateSoldierLoadout(loadoutIds[index], At(soldierIds, index), soldiersModel,
                                                     battlesModel, itemsModel));
    }
    return loadouts;
}

Loadouts GetCurrentWaveSoldierLoadout(const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                                      BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel)
{
    return GetWaveSoldierLoadout(battleModel.WaveIndex(), battleModel, soldiersModel, battlesModel, itemsModel);
}

std::vector<Ref<SoldierProgression>> GetCurrentWaveSoldierProgressions(const BattleModel& battleModel,
                                                                       const SoldiersConfigModel& soldiersModel,
                                                                       BattlesConfigModel& battlesModel,
                                                                       const ItemsConfigModel& itemsModel)
{
    std::vector<Ref<SoldierProgression>> progressions;
    for (const auto& loadout : GetCurrentWaveSoldierLoadout(battleModel, soldiersModel, battlesModel, itemsModel)) {
        // The empty entry is kept so that a progression has the same index as its loadout.
        progressions.push_back(loadout ? loadout->soldierProgression : nullptr);
    }
    return progressions;
}

// The waves are joined without a mark between them. After a first wave of three enemies, the
// second wave starts at index 3. A wave that cannot be found adds nothing, which moves the later
// ones forward.
Loadouts GetAllSoldierLoadouts(const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                               BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel)
{
    Loadouts loadouts;
    for (int waveIndex = 0; waveIndex < Count(battleModel.CurrentConfig()->waves); ++waveIndex) {
        AddRange(loadouts, GetWaveSoldierLoadout(waveIndex, battleModel, soldiersModel, battlesModel, itemsModel));
    }
    return loadouts;
}

int ConvertNameReferenceToId(std::string_view name)
{
    return StringExtension::ReadLeadingNumber(name);
}

} // namespace Halberd::SoldierLoadoutConfigHelper

namespace Halberd::SoldierConfigHelper {

// The first source that applies wins: the battle's preselection, then the player's progression for
// the soldier.
uint32_t GetWeaponIdForSoldier(const PlayerProgressionModel& playerModel, const BattleConfig* battle,
                               const ItemsConfigModel& itemsModel, const BattlesConfigModel& battlesModel,
                               const SoldierConfig& soldier)
{
    if (const int place = battle ? IndexOf(battle->preselectedSoldierIds, soldier.id) : -1; place >= 0) {
        // The preselected soldiers and loadouts are parallel lists, so the soldier's place in one
        // is the index into the other.
        const int loadoutId = At(battle->preselectedLoadoutIds, place);
        const int64_t key = SoldierLoadoutConfig::MergeSoldierLoadoutID(loadoutId, soldier.ReferenceNumber());
        return battlesModel.soldierLoadoutInstancesById.At(key)->soldierProgression->selectedWeaponId;
    }
    // An enemy shown on a stage of its own, a boss on its entry, has no progression: it holds its chain's first weapon.
    const Ref<SoldierProgression>* progression = playerModel.soldierIdToSoldierProgression.Find(soldier.id);
    if (!progression) {
        return itemsModel.GetWeaponId(soldier, UNSET_INT);
    }
    // For a soldier whom the player does not have, the weapon is worked out from the tier in the
    // progression, and its stored weapon id is not used.
    if (!playerModel.HasSoldier(soldier.id)) {
        return itemsModel.GetWeaponId(soldier, (*progression)->selectedWeaponTier);
    }
    // For a soldier whom the player has, the stored choice stands.
    return (*progression)->selectedWeaponId;
}

} // namespace Halberd::SoldierConfigHelper
