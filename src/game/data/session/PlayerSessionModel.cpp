/*
 * Holds what the player has selected in this session, the sorted lists of soldiers and the state
 * of the upgrade sequence. Setters store first and signal afterwards, so handlers can read the new
 * value from the model. They differ in when they signal: some only on a change, some on each call,
 * and some stay silent when a selection is cleared. The soldier lists must be filled by
 * InitSorting() before the other sorts have anything to order.
 */
#include "game/data/session/PlayerSessionModel.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/StatIdHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/helpers/soldiers/GatingHelper.h"

namespace Halberd {
namespace {

// The selected PvE mission lives in a global rather than in a member, so every PlayerSessionModel
// reads and writes the same one.
struct SelectedMission
{
    Ref<MissionConfig> mission;
};

/// True when the selection has changed to something.
template <class Config>
bool Select(Ref<Config>& selection, const Ref<Config>& config)
{
    // The exchange stores the new value in any case, also null. Clearing a selection therefore
    // takes effect but gives false, and callers can use the config without a null check once this
    // is true.
    return std::exchange(selection, config) != config && config;
}

/// Sorts the soldiers in place, and gives their ids.
PlayerSessionModel::Ids SortIntoIds(PlayerSessionModel::Soldiers& soldiers,
                                    FunctionRef<int(const SoldierProgression&, const SoldierProgression&)> compare)
{
    // A negative result puts the first soldier ahead. The sort is stable, so soldiers that compare
    // equal keep the order they came in; SortSoldiers() builds on that.
    std::ranges::stable_sort(soldiers, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });

    PlayerSessionModel::Ids ids;
    for (const Ref<SoldierProgression>& soldier : soldiers) {
        ids.push_back(soldier->soldierId);
    }
    return ids;
}

} // namespace

void PlayerSessionModel::SetCurrentPveCampaignConfig(Ref<CampaignConfig> campaign)
{
    if (Select(_currentPveCampaignConfig, campaign)) {
        currentPveCampaignChanged.Execute(campaign->crcId);
    }
}

void PlayerSessionModel::SetCurrentPveChapterConfig(Ref<ChapterConfig> chapter)
{
    if (Select(_currentPveChapterConfig, chapter)) {
        currentPveChapterChanged.Execute(chapter->id);
    }
}

const Ref<MissionConfig>& PlayerSessionModel::CurrentPveMissionConfig() const
{
    // The reference is to the shared selection itself, so it shows later changes. Copy it to keep
    // the present mission.
    return Global<SelectedMission>().mission;
}

void PlayerSessionModel::SetCurrentPveMissionConfig(Ref<MissionConfig> mission)
{
    if (Select(Global<SelectedMission>().mission, mission)) {
        currentPveMissionChanged.Execute(mission->missionId);
    }
}

void PlayerSessionModel::SetFirstCampaignMissionAndChapter(Ref<CampaignConfig> campaign, Ref<ChapterConfig> chapter,
                                                           Ref<MissionConfig> mission)
{
    // Sets all three without any signal, even if they change. Listeners are not told, unlike with
    // the single setters.
    _currentPveCampaignConfig = std::move(campaign);
    _currentPveChapterConfig = std::move(chapter);
    Global<SelectedMission>().mission = std::move(mission);
}

void PlayerSessionModel::SetTargetPveMissionId(uint32_t missionId)
{
    if (std::exchange(_targetPveMissionId, missionId) != missionId) {
        targetPveMissionIdChanged.Execute(missionId);
    }
}

void PlayerSessionModel::SetOutOfProgressionEventMissionId(uint32_t missionId)
{
    // Goes out on the target mission's signal although _targetPveMissionId stays as it is, and
    // also when the id is unchanged.
    _outOfProgressionEventMissionId = missionId;
    targetPveMissionIdChanged.Execute(missionId);
}

void PlayerSessionModel::SetCurrentEventConfig(Ref<EventConfig> event)
{
    if (Select(_currentEventConfig, event)) {
        currentEventConfigChanged.Execute(event->eventId);
    }
}

void PlayerSessionModel::SetCurrentEventMissionConfig(Ref<EventMissionConfig> mission)
{
    // No comparison here: selecting the same mission again signals again. Clearing it is silent.
    _currentEventMissionConfig = mission;
    if (mission) {
        currentEventMissionChanged.Execute(mission->missionId);
    }
}

void PlayerSessionModel::SetCurrentGuildPvpAssignmentConfig(Ref<GuildPvpAssignmentConfig> assignment)
{
    _currentAssignment = assignment;
    // Clearing is announced too, with 0 in place of a reference, so a listener must be ready for
    // 0.
    currentGuildPvpAssignementConfigChanged.Execute(assignment ? assignment->assignmentRef : 0);
}

void PlayerSessionModel::SetCurrentGuildPvpAssignmentMissionConfig(Ref<GuildPvpAssignmentMissionConfig> mission)
{
    _currentAssignmentMission = mission;
    if (mission) {
        currentGuildPvpAssignmentMissionChanged.Execute(mission->index);
    }
}

void PlayerSessionModel::SaveLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId, int index)
{
    _lastMissionIndexByAssignmentId.Set(assignmentId, index);
}

int PlayerSessionModel::GetLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId) const
{
    // An assignment without a saved choice starts at its first mission, index 0.
    return _lastMissionIndexByAssignmentId.GetOr(assignmentId, 0);
}

void PlayerSessionModel::InitSorting(const OrderedMap<uint32_t, Ref<SoldierProgression>>& soldierIdToProgression,
                                     const SoldiersConfigModel& soldiersConfig, const ItemsConfigModel& itemsConfig,
                                     const PlayerProgressionModel& player)
{
    allSoldiers = soldierIdToProgression.Values();
    // The unlocked list is a snapshot of the flags at this moment and shares its soldiers with the
    // full list. It has to be made before the sort, which orders both.
    unlockedSoldiers = Filter(allSoldiers, [](const auto& soldier) { return soldier->unlocked; });
    SortSoldierProgression(soldiersConfig, itemsConfig, player);
    // An own order made for the earlier soldiers no longer applies.
    _ownSortedSoldierIds.reset();
}

void PlayerSessionModel::SortSoldierProgression(const SoldiersConfigModel& soldiersConfig,
                                                const ItemsConfigModel& itemsConfig,
                                                const PlayerProgressionModel& player)
{
    SortSoldiers([&](const SoldierProgression& a, const SoldierProgression& b) {
        return FilterSoldierHelper::SortSoldierProgressionByPower(a, b, soldiersConfig, itemsConfig, *this, player);
    });
}

void PlayerSessionModel::SortSoldierProgressionByAvailability(const SoldiersConfigModel& soldiersConfig,
                                                              const ItemsConfigModel& itemsConfig,
                                                              const PlayerProgressionModel& player)
{
    SortSoldiers([&](const SoldierProgression& a, const SoldierProgression& b) {
        // Unlocked soldiers come first, and tokens decide only between two with the same flag. In
        // the unlocked list this test is always a tie, so tokens alone order it.
        if (a.unlocked != b.unlocked) {
            return a.unlocked ? -1 : 1;
        }
        return FilterSoldierHelper::CompareByTokens(a, b, soldiersConfig, itemsConfig, player);
    });
}

void PlayerSessionModel::SortSoldiers(SoldierProgressionSorting mainOrder)
{
    // The ids go into these lists whichever order was passed in, so after a sort by availability
    // they hold that order and not the one by power.
    allSoldiersIdsSortByPower = SortIntoIds(allSoldiers, mainOrder);
    unlockedSoldiersIdsSortByPower = SortIntoIds(unlockedSoldiers, mainOrder);

    const auto weaponOrder = &FilterSoldierHelper::SortSoldierProgressionByWeaponRarity;
    // This second sort starts from the main order, so soldiers with equal weapon rarity stay in
    // it. Swapping the two steps would lose that. It also leaves both soldier lists in weapon
    // order, so the main order must be read from the id lists.
    allSoldiersIdsSortByWeaponRarity = SortIntoIds(allSoldiers, weaponOrder);
    unlockSoldiersIdsSortByWeaponRarity = SortIntoIds(unlockedSoldiers, weaponOrder);
}

void PlayerSessionModel::FillSoldierData(uint32_t itemId, const ItemsConfigModel& itemsConfig)
{
    // The map leads from soldier to token, so the item is searched among the values. An item that
    // is no soldier's full token changes nothing and raises no call.
    for (const auto& [soldierId, fullTokenId] : itemsConfig.fulltokenIdsBySoldierId) {
        if (fullTokenId == itemId) {
            // Appends without looking for the id, so a second call with the same item lists the
            // soldier twice.
            fullSoldierIds.push_back(soldierId);
            newUnlockableSoldierIds.push_back(soldierId);
            onSoldiersDataFilled();
            return;
        }
    }
}

void PlayerSessionModel::AddGatingBuffsToSoldierBuffs(const SoldierProgression& progression,
                                                      const SoldierConfig& soldierConfig,
                                                      std::span<const GatingConfig> gatings,
                                                      OrderedMap<uint32_t, std::vector<Ref<Buff>>>& soldierBuffs)
{
    using GatingHelper::GatingResultType;
    for (const GatingConfig& gating : gatings) {
        // Only a soft gating without bonus points gives a stat buff. One with a bonusPointsPercent
        // of 10, for instance, is skipped before the soldier is even matched.
        const bool givesStat = gating.type == GatingType::SOFT && gating.bonusPointsPercent <= 0;
        if (!givesStat ||
            GatingHelper::SoldierMatchesGating(progression, gating, soldierConfig) != GatingResultType::FIT) {
            continue;
        }

        const auto stat = static_cast<int>(StatIdHelper::IdToStatEnum().At(gating.bonusStatIndex));
        // The buff takes the gating's percentage divided by 100. Each fitting gating adds a buff
        // of its own, even for the same stat.
        const auto buff =
            New<Buff>(stat, 0.0f, gating.bonusStatPercent / 100, /*removable*/ false, /*duplicable*/ false);
        // The entry is created only here, so a soldier without a fitting gating gets none. Buffs
        // are added to those present, and a repeated call on the same map adds them again.
        soldierBuffs.GetOrAdd(progression.soldierId).push_back(buff);
    }
}

void PlayerSessionModel::SetSelectedSoldierConfig(Ref<SoldierConfig> soldier)
{
    _selectedSoldierConfig = std::move(soldier);
    // Signals on each call, also for null or the same soldier, and passes nothing; handlers read
    // the selection from the model.
    selectedSoldierConfigChanged.Execute();
}

void PlayerSessionModel::StartMotionSequence(SoldierUpgradeType type, bool forced)
{
    // Both members are set before the signal, so that a handler finds the sequence already
    // running.
    currentUpgradeSequence = type;
    isPlayingUpgradeSequence = true;
    soldierCeremonyStarted.Execute(type, forced);
}

void PlayerSessionModel::StopMotionSequence(bool forced)
{
    isPlayingUpgradeSequence = false;
    soldierCeremonyEnded.Execute(currentUpgradeSequence, forced);
    // Reset only after the signal, which still has to name the sequence that ended. Done earlier,
    // listeners would get NONE.
    currentUpgradeSequence = SoldierUpgradeType::NONE;
}

void PlayerSessionModel::SetCinematicEnable(bool isEnabled)
{
    _cinematicEnable = isEnabled;
    cinematicEnableUpdated.Execute(isEnabled);
}

} // namespace Halberd
