/*
 * Fills and empties the picked team that lives in the shared state context. Adding a soldier first
 * settles which progression counts, the player's own or the one the mission supplies for a
 * preselected soldier, then assigns a slot and copies texts, icons and bonuses into a
 * SoldierTeamElement. Those elements are display snapshots, so upgrade badges are refreshed
 * separately through UpdateSoldierTeamState. The current battle and mode are looked up on each
 * call instead of being stored, so they follow the deployment model.
 */
#include "game/battle/deployment/modules/TDSoldierTeamModule.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/PickTeam3DModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int PICK_TEAM_TILE_COUNT = BattleHelper::TEAM_SIZE;

Ref<Sprite> LoadIcon(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

// Gives the first position of the id, or -1 when it is absent. IsPreselected relies on the -1, and
// the preselected slots are computed from the position.
int IndexOf(const std::vector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// A null battle config means that nobody is preselected. Code that sees true here may therefore
// dereference the config.
bool IsPreselected(const BattleConfig* battleConfig, uint32_t soldierId)
{
    return battleConfig && IndexOf(battleConfig->preselectedSoldierIds, soldierId) >= 0;
}

} // namespace

TDSoldierTeamModule::TDSoldierTeamModule(Handle<TeamDeploymentStateContext> context)
    : _stateContext(context),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _soldiersConfigModel(GetModel<SoldiersConfigModel>()),
      _itemsConfigModel(GetModel<ItemsConfigModel>()),
      _campaignModel(GetModel<CampaignsConfigModel>()),
      _guildConfigModel(GetModel<GuildsConfigModel>()),
      _battlesConfigModel(GetModel<BattlesConfigModel>()),
      _unlockablesConfigModel(GetModel<UnlockablesConfigModel>())
{
    // The models must be fetched first, because ClearSoldiers uses the 3D model to empty its
    // tiles. Building this module also wipes whatever team the context already held.
    InitTesselModels();
    ClearSoldiers();
}

// Const, yet it returns a mutable reference: the team belongs to the context behind the handle,
// not to this object.
SoldierTeamData& TDSoldierTeamModule::TeamData() const
{
    return _stateContext->soldierTeamData;
}

void TDSoldierTeamModule::InitTesselModels()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _pickTeam3DModel = GetTesselModel<PickTeam3DModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
}

void TDSoldierTeamModule::ClearSoldiers()
{
    // Without the 3D model only the tiles are skipped; the team data is cleaned up in either case.
    if (_pickTeam3DModel) {
        for (int tile = 0; tile < PICK_TEAM_TILE_COUNT; ++tile) {
            _pickTeam3DModel->ClearPickSoldierSelectedTile(tile);
        }
    }
    TeamData().CleanUp();
}

bool TDSoldierTeamModule::AddSoldierToTeam(uint32_t soldierId, int fitSoftGating)
{
    SoldierTeamData& team = TeamData();
    // Tested before anything else, so adding a member again neither touches the mission's
    // progression nor builds a new element.
    if (team.HasSoldier(soldierId)) {
        return false;
    }

    const Ref<BattleConfig> battleConfig = CurrentBattleConfig();
    const bool isPreselected = IsPreselected(battleConfig.Get(), soldierId);
    // A preselected soldier plays with the mission's progression, so the player need not have one
    // for it. For the others, the player's entry must exist under this id.
    const Ref<SoldierProgression> progression =
        isPreselected ? ComputePreselectedSoldierProgression(soldierId, *battleConfig)
                      : _playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);

    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    const SoldierConfig& config = *soldiers.soldiersById.At(soldierId);
    const Ref<TeamBonusConfig> factionBonus =
        SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::FACTION);
    const Ref<TeamBonusConfig> traitBonus =
        SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::TRAIT);
    const Ref<UnlockableConfig>* passiveUnlock =
        _unlockablesConfigModel->unlockablesByType.Find(UnlockableType::ABILITY_PASSIVE_ONE);
    // The order of the tests matters: passiveUnlock is null when no such unlockable is configured,
    // and the passive then stays locked. With a configured value of 3, an unlocked soldier of rank
    // 3 has the passive and one of rank 2 does not.
    const bool isPassiveAbilityUnlocked =
        progression->unlocked && passiveUnlock && progression->rank >= (*passiveUnlock)->value;

    if (team.Count() >= BattleHelper::TEAM_SIZE) {
        return false;
    }

    const Ref<SoldierTeamElement> element = New<SoldierTeamElement>();
    // The slot is taken while the element is still outside the team, so GetFirstTeamSlot looks
    // only at the slots of existing members.
    element->slot = isPreselected ? GetPreselectedTeamSlot(soldierId, *battleConfig) : GetFirstTeamSlot();
    element->firstName = LocalizationKey(config.firstNameLocalizationKey).ToUpper();
    element->secondName = LocalizationKey(config.secondNameLocalizationKey).ToUpper();
    element->progression = progression;
    // A preselected soldier never shows the badge, and the service is not asked: its progression
    // is the mission's, not one the player can upgrade.
    element->canBeUpgraded = !isPreselected && GetTesselService<CheckSoldierUpgradeService>()->IsSoldierUpgradable(
                                                   soldierId, ALL_UPGRADES, CurrentMode());
    element->gotBuff = fitSoftGating > 0;
    element->rank = progression->rank;
    element->levelText = "LABEL_LEVEL"_key.Get() + std::to_string(progression->soldierLevel);
    element->power = std::to_string(progression->power);

    const ItemsConfigModel& items = *_itemsConfigModel;
    // For a preselected soldier, selectedWeaponId was filled in by
    // ComputePreselectedSoldierProgression. An id unknown to the items model leaves weapon icon
    // and rarity colour unset.
    if (items.itemsById.Contains(progression->selectedWeaponId)) {
        const WeaponItemConfig& weapon = items.GetWeapon(progression->selectedWeaponId);
        element->weaponIcon = Assets().Load<Sprite>(items.GetWeaponFamily(weapon).iconPath);
        element->rarityColor = CustomColorHelper::GetRarityColor(weapon.tier);
    }
    if (const SoldierLayerConfig* subRole = soldiers.layersById.Find(config.subRoleId)) {
        element->roleIcon = LoadIcon(subRole->icon);
    }
    element->factionBonusConfig = factionBonus;
    element->traitBonusConfig = traitBonus;
    // Position decides the role of an ability: the first is the active one, the second the passive
    // one, and later ones are not shown. Reordering abilityConfigs would swap them.
    if (!config.abilityConfigs.empty()) {
        element->activeAbilityConfig = config.abilityConfigs.front();
        element->activeAbilityIcon = LoadIcon(element->activeAbilityConfig->spritePath);
    }
    if (config.abilityConfigs.size() > 1) {
        element->passiveAbilityConfig = config.abilityConfigs[1];
        element->passiveAbilityIcon = LoadIcon(element->passiveAbilityConfig->spritePath);
    }
    element->isPassiveAbilityUnlocked = isPassiveAbilityUnlocked;
    element->isPreselectedSoldier = isPreselected;
    // One fitting soft rule gives green and two or more give yellow. With none the colour is green
    // as well, but gotBuff is then false.
    element->buffColor = fitSoftGating >= 2 ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::VALID_GREEN;
    return team.AddSoldier(element);
}

void TDSoldierTeamModule::RemoveSoldierFromTeam(uint32_t soldierId)
{
    TeamData().RemoveSoldier(soldierId);
}

void TDSoldierTeamModule::UpdateSoldierTeamState(const std::vector<uint32_t>* soldierIds)
{
    const GameMode mode = CurrentMode();
    // A null pointer selects the whole team, while an empty list updates nobody. The ids are
    // copied in both cases, so the loop does not walk the team's own map while member states are
    // updated.
    const std::vector<uint32_t> ids = soldierIds ? *soldierIds : TeamData().TeamElementBySoldierId().Keys();
    const Handle<CheckSoldierUpgradeService> upgrades = GetTesselService<CheckSoldierUpgradeService>();
    for (const uint32_t soldierId : ids) {
        TeamData().UpdateSoldierState(soldierId, upgrades->IsSoldierUpgradable(soldierId, ALL_UPGRADES, mode));
    }
}

// Finds the soldier's loadout by its position in the mission's lists, brings the instance's
// progression up to date and registers it with the battle model. The id must be preselected in
// this battle, and the loadout ids must run parallel to the soldier ids: the soldier at index 1
// uses the loadout at index 1.
Ref<SoldierProgression> TDSoldierTeamModule::ComputePreselectedSoldierProgression(uint32_t soldierId,
                                                                                  const BattleConfig& battleConfig)
{
    const int index = IndexOf(battleConfig.preselectedSoldierIds, soldierId);
    const int64_t loadoutId = battleConfig.preselectedLoadoutIds.at(index);
    const SoldierConfig& config = *_soldiersConfigModel->soldiersById.At(soldierId);
    // Instances are stored per loadout and soldier together, so the loadout id alone is not enough
    // as a key.
    const int64_t instanceId = SoldierLoadoutConfig::MergeSoldierLoadoutID(loadoutId, config.ReferenceNumber());
    const SoldierLoadoutConfig& instance = *_battlesConfigModel->soldierLoadoutInstancesById.At(instanceId);

    // The instance's progression is shared by every visit, so neither it nor its unlockables are added twice.
    const Ref<SoldierProgression> progression = instance.soldierProgression;
    std::vector<Ref<SoldierProgression>>& picked = _battleModel->pickedSoldierProgressions;
    if (std::ranges::find(picked, progression) == picked.end()) {
        picked.push_back(progression);
    }
    for (const UnlockableType unlockable : instance.unlockables) {
        if (std::ranges::find(progression->unlockables, unlockable) == progression->unlockables.end()) {
            progression->unlockables.push_back(unlockable);
        }
    }

    // The config is shared and const, so the calculation starts from a local copy of its raw
    // stats.
    Stat stat = config.rawStat;
    progression->UpdateStat(stat, config, {}, true);
    // The progression names only a weapon tier, so the concrete weapon id for this soldier is
    // derived from it on each call.
    progression->selectedWeaponId = _itemsConfigModel->GetWeaponId(config, progression->selectedWeaponTier);
    return progression;
}

int TDSoldierTeamModule::GetFirstTeamSlot() const
{
    const auto& members = TeamData().TeamElementBySoldierId();
    // The loop needs no upper bound, since n members cover at most n slots and one of 0 to n is
    // free. Used slots 0, 1 and 3 give 2. AddSoldierToTeam rejects a full team first, which keeps
    // the result below TEAM_SIZE.
    for (int slot = 0;; ++slot) {
        const bool isUsed = std::ranges::any_of(
            members.Values(), [slot](const Ref<SoldierTeamElement>& member) { return member->slot == slot; });
        if (!isUsed) {
            return slot;
        }
    }
}

int TDSoldierTeamModule::GetPreselectedTeamSlot(uint32_t soldierId, const BattleConfig& battleConfig) const
{
    const int preselectedCount = static_cast<int>(battleConfig.preselectedSoldierIds.size());
    // Lines the preselected soldiers up against the end of the team in list order. With a team of
    // 5 and two preselected soldiers, index 0 gives 5 + 0 - 2 = 3 and index 1 gives 4. The id must
    // be in the list, as -1 would land on the slot before the block.
    return BattleHelper::TEAM_SIZE + IndexOf(battleConfig.preselectedSoldierIds, soldierId) - preselectedCount;
}

Ref<BattleConfig> TDSoldierTeamModule::CurrentBattleConfig() const
{
    return BattleHelper::GetBattleConfig(*_teamDeploymentModel, *_campaignModel, *_eventModel, *_guildConfigModel,
                                         *_battlesConfigModel);
}

GameMode TDSoldierTeamModule::CurrentMode() const
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Without a battle context the upgrade checks run as for the campaign.
    return context ? context->mode : GameMode::CAMPAIGN;
}

} // namespace Halberd
