/*
 * Drives the mission choice screens: a scrolling list of missions beside a panel that shows either
 * the briefing or the selected mission's enemies, rewards and techs. A state change leads to
 * CheckViewActivate, which shows the root and binds the buttons when the state belongs to this
 * view. RefreshAll then redraws from missionConfigs, and its order matters, because the list pass
 * sets the selected index that the detail and scroll passes read. The enemy list and the map of
 * places are scratch data for one battle at a time, refilled by whichever method needs them.
 * Missing portrait bundles lead to a second RefreshAll once they have arrived.
 */
#include "game/ui/campaigns/AbstractMissionChoiceView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/ui/campaigns/DetailledMissionTileWidget.h"
#include "game/ui/campaigns/MissionTileWidget.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char PORTRAIT_FALLBACK_PATH[] = "UI/SoldierIcons/BigPortrait/SPortraitLargePlaceholder";
constexpr int PORTRAIT_SUBASSET_INDEX = 2;
/// Added to a reward's own style: a token tile that says where the item is found.
constexpr int REWARD_TILE_STYLE = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

// The four states in which the root may be visible. Which of the views then owns the buttons is
// decided separately, by IsStateCorrespondsView.
bool IsMissionChoiceState(const StateController* state)
{
    if (!state) {
        return false;
    }
    return state->Is<PVEMissionChoiceState>() || state->Is<EventMissionChoiceState>() ||
           state->Is<DailyMissionChoiceState>() || state->Is<GuildEnlistementMissionChoiceState>();
}

/// The status of a wave entry, or nothing when the entry has none.
std::optional<int> StatusAt(const BattleConfig& battle, AbstractMissionChoiceView::EnemyPlace place)
{
    // Both indices are checked, because statuses is a separate table from waves and may be
    // shorter. With statuses for two waves, wave 1 is read and wave 2 gives nothing. std::ssize
    // keeps the comparison signed, so a negative index is caught as well.
    if (place.wave < 0 || place.wave >= std::ssize(battle.statuses)) {
        return std::nullopt;
    }
    const std::vector<int>& statuses = battle.statuses[place.wave];
    if (place.position < 0 || place.position >= std::ssize(statuses)) {
        return std::nullopt;
    }
    return statuses[place.position];
}

} // namespace

// Shared by all views of this type and empty until the first one is initialized, which is why the
// texts are not fetched here.
std::string AbstractMissionChoiceView::fightKeyword;
std::string AbstractMissionChoiceView::simulateKeyword;

// The fields without Required may be null: the gating panel and the animator are tested before use
// in this class, while the required ones are used without a test.
void AbstractMissionChoiceView::Describe(TypeBuilder<AbstractMissionChoiceView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("briefingPanel", &Self::_briefingPanel).Required();
    type.Field("cinematicPanel", &Self::_cinematicPanel).Required();
    type.Field("briefingGatingPanel", &Self::_briefingGatingPanel);
    type.Field("narrativeText", &Self::_narrativeText).Required();
    type.Field("classifiedNarrativeText", &Self::_classifiedNarrativeText).Required();
    type.Field("header", &Self::_header).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("briefingTile", &Self::_briefingTile).Required();
    type.Field("detailledMissionTile", &Self::_detailledMissionTile).Required();
    type.Field("fightButton", &Self::_fightButton).Required();
    type.Field("simulateButton", &Self::_simulateButton).Required();
    type.Field("missionCompletedTextFeedback", &Self::_missionCompletedTextFeedback).Required();
    type.Field("missionScroll", &Self::_missionScroll).Required();
    type.Field("briefingPanelAnimator", &Self::_briefingPanelAnimator);
    type.Field("eventBackground", &Self::_eventBackground);
}

void AbstractMissionChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    computeEnemyPowerService = GetService<ComputeEnemyPowerService>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    battlesConfigModel = GetModel<BattlesConfigModel>();
    soldiersModel = GetModel<SoldiersConfigModel>();
    lootTableModel = GetModel<LootTablesConfigModel>();
    itemsConfigModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    // The tile has to be initialized before BindButtonStates and the refresh methods reach into
    // it.
    _detailledMissionTile->Init();
}

void AbstractMissionChoiceView::OnCustomViewInitialized()
{
    Super::OnCustomViewInitialized();
    // Set before CheckViewActivate below, since BindButtonStates copies both words into the button
    // titles.
    simulateKeyword = "CLEAR"_key.ToUpper();
    fightKeyword = "FIGHT"_key.ToUpper();
    for (HB_TitlePriceButton* button : {_fightButton.Get(), _simulateButton.Get()}) {
        // A button that was already initialized elsewhere is not initialized twice.
        if (!button->IsInitialized()) {
            button->InitButton();
        }
    }
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Covers the state that is already running, for which no change will be reported.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void AbstractMissionChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Removes the download callback, which would otherwise still point to this view after its end.
    StopWaitingForBundles();
    currentlySelectedMissionIndex = 0;
    StateMachine().onStateChanged.RemoveAll(this);
}

void AbstractMissionChoiceView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void AbstractMissionChoiceView::CheckViewActivate(const StateController* state)
{
    const bool isShown = IsMissionChoiceState(state);
    // The root follows the general test, so it is on in any mission choice state, even one that
    // belongs to another view.
    _root->SetActive(isShown);
    if (!isShown) {
        // A hidden screen must not be refreshed by a download that ends later.
        StopWaitingForBundles();
    }
    // Only the view that matches the state goes on to bind the buttons; the others would take over
    // the taps meant for it.
    if (!state || !IsStateCorrespondsView(*state)) {
        return;
    }
    BindButtonStates();
}

/// Only CALL_TO_ACTION fights; NORMAL means the day's attempts are used up, and runs the locked callback.
void AbstractMissionChoiceView::BindButtonStates()
{
    using enum ButtonStateEnum;
    auto bind = [](HB_TitlePriceButton& button, ButtonStateEnum id, ButtonCallback callback, const std::string& title) {
        button.SetState(id, {.callback = callback, .title = title});
    };

    // The campaign's and the event's screens share the tile, so the view of the state entered takes its taps.
    _detailledMissionTile->BattleTech().InitButton({this, &Self::OnBattleTechPressed});
    // Cleared first, so that no state keeps a callback from an earlier binding.
    _fightButton->ClearStates();
    bind(*_fightButton, CALL_TO_ACTION, {this, &Self::OnFightClicked}, fightKeyword);
    for (ButtonStateEnum id : {NORMAL, LOCK, LOCK_NOT_ENOUGH}) {
        bind(*_fightButton, id, {this, &Self::OnFightLockedClicked}, fightKeyword);
    }
    bind(*_fightButton, NOT_ENOUGH, {this, &Self::OnFightNotEnoughClicked}, fightKeyword);

    _simulateButton->ClearStates();
    // Unlike on the fight button, NORMAL is the state that runs the action here.
    bind(*_simulateButton, NORMAL, {this, &Self::OnSimulateClick}, simulateKeyword);
    for (ButtonStateEnum id : {LOCK, LOCK_NOT_ENOUGH}) {
        bind(*_simulateButton, id, {this, &Self::OnSimulateLockedClicked}, simulateKeyword);
    }
    bind(*_simulateButton, NOT_ENOUGH, {this, &Self::OnSimulateNotEnoughClicked}, simulateKeyword);
}

// The mission list comes before the detail panel and the scroll bar, because RefreshMissionList
// settles currentlySelectedMissionIndex, which both of them read.
void AbstractMissionChoiceView::RefreshAll()
{
    RefreshHeader();
    RefreshButtons();
    RefreshMissionList();
    RefreshDetailledMissionTile();
    RefreshScrollBar();
}

void AbstractMissionChoiceView::RefreshHeader()
{
    _header->SetSubTitle("ALL_HEADER_SUBTITLE_MISSION"_key.GetReadable());
}

void AbstractMissionChoiceView::RefreshButtons()
{
    // Puts back the default look: both buttons visible and the completed text hidden.
    _missionCompletedTextFeedback->SetActive(false);
    _fightButton->Owner().SetActive(true);
    _simulateButton->Owner().SetActive(true);
    if (IsTutorialElementRefreshRequired()) {
        RefreshTutorialElementOnButtons();
    }
}

void AbstractMissionChoiceView::RefreshTutorialElementOnButtons()
{
    const uint32_t missionId = GetSelectedMissionId();
    for (HB_TitlePriceButton* button : {_fightButton.Get(), _simulateButton.Get()}) {
        // A button without a tutorial element is skipped. The others take the selected mission's
        // id, so that a tutorial step can aim at the button of one given mission.
        if (auto* element = button->Owner().GetComponent<TutorialElementView>()) {
            element->SetRef(missionId);
        }
    }
}

void AbstractMissionChoiceView::CheckTilePool(int index)
{
    VerticalScrollTileWidget& tile = _tilePool->GetTile(index);
    // The tile may come from an earlier refresh; without this, each refresh would add one more
    // callback for the same tap.
    tile.onTileClicked.Dispose();
    tile.onTileClicked.Bind({this, &Self::OnMissionSelected});
    const Delegate<void(int)> briefing{this, &Self::OnMissionBriefingSelected};
    // There is one briefing tile for the whole list but this method runs once per mission, so the
    // callback is added only when it is not there yet.
    if (!_briefingTile->onTileClicked.HasCallback(briefing)) {
        _briefingTile->onTileClicked.Bind(briefing);
    }
}

void AbstractMissionChoiceView::RefreshMissionList()
{
    const int count = Count(missionConfigs);
    for (int index = 0; index < count; ++index) {
        if (Ref<BattleConfig> battle = GetBattleConfig(index)) {
            // Only the loadout ids are brought up to date here. The caches stay untouched, since
            // they describe a single battle and this loop passes through all of them.
            PrepareEnemies(*battle, false);
        }
        // Must come before the tile is read from GetAllTiles below, because GetTile is what
        // provides the tile for this index.
        CheckTilePool(index);

        // The values are gathered in locals, so the calls run in this order; written as arguments,
        // their order would be left open by C++.
        const bool isCurrent = IsTheCurrentMission(index);
        const std::string name = GetMissionName(index);
        const std::string difficulty = GetDifficultyText(index);
        const bool isUnlocked = IsUnlocked(index);
        const int objectives = GetNumberObjectivesCompleted(index);
        const bool animates = ShouldPlayAnimation(index);
        Ref<Sprite> rewardIcon = GetFirstSoldierRewardIcon(index);
        const std::string rewardText = GetFirstSoldierRewardText(index);
        const bool hasBoss = HasBoss(index);
        const bool isDifficult = IsDifficult(index);
        const bool isCompletedOneShot = IsCompletedOneShotMission(index);

        VerticalScrollTileWidget& tile = *At(_tilePool->GetAllTiles(), index);
        // The cast is unchecked, so the pool's tiles must hold a MissionTileWidget as their
        // content.
        auto& content = static_cast<MissionTileWidget&>(tile.content());
        content.SetMissionTile(index, name, difficulty, isUnlocked, objectives, animates, isCurrent,
                               std::move(rewardIcon), rewardText, hasBoss, isDifficult, isCompletedOneShot);
        const uint32_t missionId = missionConfigs[index]->missionId;
        tile.SetMissionTile(index, missionId, IsUnlocked(index), isCurrent);
        content.BindToTutorial(missionId);

        // If several missions claim to be current, the last one wins; if none does, the earlier
        // selection stays.
        if (isCurrent) {
            currentlySelectedMissionIndex = index;
        }
    }
    // While the briefing is selected no mission is, and index 0 serves as the neutral value for
    // the code that still reads it, such as the tech and scroll refresh.
    if (isBriefingSelected) {
        currentlySelectedMissionIndex = 0;
    }
    // Tells the pool how many tiles are in use, so that tiles left from a longer list can be
    // retired.
    _tilePool->EndOfRefresh(count);
}

// Changes the battle's config in place: each wave entry is replaced by the id of its loadout.
// Later lookups in soldierLoadoutInstancesById rely on those ids. With fillCaches the entries are
// also appended to the scratch data, which the caller must have cleared.
void AbstractMissionChoiceView::PrepareEnemies(BattleConfig& battleConfig, bool fillCaches)
{
    for (int wave = 0; wave < std::ssize(battleConfig.waves); ++wave) {
        std::vector<int64_t>& entries = battleConfig.waves[wave];
        for (int position = 0; position < std::ssize(entries); ++position) {
            // The soldiers table runs parallel to waves: the entry at wave 1, position 2 belongs
            // to the soldier at the same two indices.
            const uint32_t soldierId = At(At(battleConfig.soldiers, wave), position);
            Ref<SoldierLoadoutConfig> loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                entries[position], soldierId, *soldiersModel, *battlesConfigModel, *itemsConfigModel);
            // Without a loadout the entry keeps its old value and is still cached below.
            if (loadout) {
                entries[position] = loadout->id;
            }
            if (fillCaches) {
                // The place is recorded under the final id, after the replacement above, so that
                // CompareEnemies can find it again.
                enemyIdToIndex.Set(entries[position], {wave, position});
                orderedEnemies.push_back(entries[position]);
            }
        }
    }
}

// Counts every entry of every wave: waves of 3, 3 and 1 give 7. As a side effect it refills the
// enemy list in wave order, so a sorted list from an earlier call is lost. A missing battle gives
// 0 and leaves the caches as they were.
int AbstractMissionChoiceView::GetNumberOfEnemies(int index)
{
    Ref<BattleConfig> battle = GetBattleConfig(index);
    if (!battle) {
        return 0;
    }
    orderedEnemies.clear();
    enemyIdToIndex.Clear();
    for (int wave = 0; wave < std::ssize(battle->waves); ++wave) {
        const std::vector<int64_t>& entries = battle->waves[wave];
        for (int position = 0; position < std::ssize(entries); ++position) {
            enemyIdToIndex.Set(entries[position], {wave, position});
            orderedEnemies.push_back(entries[position]);
        }
    }
    return Count(orderedEnemies);
}

std::weak_ordering AbstractMissionChoiceView::CompareEnemies(const BattleConfig& battleConfig, int64_t id1,
                                                             int64_t id2) const
{
    // The map holds one place per id, so two entries with the same id are compared by the same
    // status.
    const EnemyPlace* place1 = enemyIdToIndex.Find(id1);
    const EnemyPlace* place2 = enemyIdToIndex.Find(id2);
    if (place1 && place2) {
        // The wave count comes from statuses, not from waves, since that is the table about to be
        // read.
        const int waveCount = Count(battleConfig.statuses);
        const bool wavesAreKnown =
            place1->wave >= 0 && place1->wave < waveCount && place2->wave >= 0 && place2->wave < waveCount;
        const std::optional<int> status1 = StatusAt(battleConfig, *place1);
        const std::optional<int> status2 = StatusAt(battleConfig, *place2);
        if (!wavesAreKnown) {
            LiveLogger::LogError("Bad wave configuration.");
        } else if (!status1 || !status2) {
            // Waves are logged counting from one, positions from zero: wave 0, position 2 appears
            // as 1 and 2.
            LiveLogger::LogError(fmt::format("Bad wave soldier {0} or {1} configuration. => Indices are {2} and {3}",
                                             place1->wave + 1, place2->wave + 1, place1->position, place2->position));
        } else if (*status1 != *status2) {
            // Status decides first; equal or unreadable statuses fall through to the soldier
            // level.
            return *status1 <=> *status2;
        }
    }
    const Ref<SoldierLoadoutConfig>* loadout1 = battlesConfigModel->soldierLoadoutInstancesById.Find(id1);
    const Ref<SoldierLoadoutConfig>* loadout2 = battlesConfigModel->soldierLoadoutInstancesById.Find(id2);
    if (!loadout1 || !loadout2) {
        // An id without a loadout has no level to compare, so the pair counts as equal.
        return std::weak_ordering::equivalent;
    }
    return (*loadout1)->soldierProgression->soldierLevel <=> (*loadout2)->soldierProgression->soldierLevel;
}

/// Keys are taken before the sort, and the sort is stable, so that bad wave data can neither break the order nor log
/// more than once for each pair.
void AbstractMissionChoiceView::SortEnemies(const BattleConfig& battleConfig)
{
    // Using "greater" puts the highest first: a higher status leads, and at equal status a level
    // 30 enemy stands before a level 12 one. Equal enemies keep their wave order.
    std::ranges::stable_sort(orderedEnemies, [&](int64_t a, int64_t b) {
        return CompareEnemies(battleConfig, a, b) == std::weak_ordering::greater;
    });
}

void AbstractMissionChoiceView::RefreshDetailledMissionTile()
{
    // These two run even while the briefing is selected: the first one shows the briefing, and the
    // code after the return is for a selected mission only.
    RefreshNarrativeContent();
    RefreshBattleTech();
    if (isBriefingSelected) {
        return;
    }
    const int selected = currentlySelectedMissionIndex;
    // From here on the mission list must contain the selected index; the briefing case, which also
    // works with an empty list, has already left.
    const AMissionConfig& mission = *At(missionConfigs, selected);
    const bool isUnlocked = IsUnlocked(selected);
    _briefingPanel->SetActive(false);
    // Stored in the session model, where code outside this view can read whether the mission on
    // display is unlocked.
    playerSessionModel->currentMissionIsUnlocked = isUnlocked;

    // GetNumberOfEnemies overwrites the enemy caches. RefreshEnnemyTiles further down clears and
    // fills them again, so the sorted list is the one that remains.
    const std::string enemyText = "ENEMY_COUNT"_key.Count(GetNumberOfEnemies(selected));
    const std::string arenaName =
        Localization::Get(fmt::format("{}{}", LocalizationHelper::ARENA_DEFINE_NAME, mission.arenaId), true);

    _detailledMissionTile->SetDetailedTile(GetMissionName(selected), arenaName, GetRecommandedPower(selected),
                                           enemyText);
    _detailledMissionTile->SetLockedDetails(GetLockedText(selected));
    // A mask of -1 stands for a mission without objectives.
    const int objectives = GetNumberObjectivesCompleted(selected);
    _detailledMissionTile->SetObjectives(objectives != -1 && isUnlocked, objectives, GetTimeObjective(selected));

    RefreshEnnemyTiles(selected, isUnlocked);
    RefreshRewards(selected, isUnlocked);
    _detailledMissionTile->Owner().SetActive(true);
    // The techs come in with the tile.
    _detailledMissionTile->SetBattleTechVisible();
}

/// While the mission has not been won, each reward shows its first-win bonus too.
void AbstractMissionChoiceView::RefreshRewards(int index, bool isUnlocked)
{
    std::vector<Ref<LootReward>> rewards = GetLootRewards(index);
    // The helper returns a negative number when the first reward comes before the second. Equal
    // rewards keep the order of the loot table.
    std::ranges::stable_sort(rewards, [this](const Ref<LootReward>& a, const Ref<LootReward>& b) {
        return LootTableHelper::SortRewards(*a, *b, *itemsConfigModel, *gearsConfigModel) < 0;
    });
    // The completed objectives decide what a reward still yields, so the same mask goes into the
    // quantities and into the tile style.
    const int mask = ObjectiveMaskOf(At(missionConfigs, index)->missionId);
    int slot = 0;
    for (const Ref<LootReward>& reward : rewards) {
        const int maxQuantity = reward->GetComputedMaxQuantity(mask);
        // A reward that yields nothing uses no slot: with maximums of 0, 2 and 5 the last two land
        // in slots 0 and 1, and the refresh ends at 2.
        if (maxQuantity == 0) {
            continue;
        }
        Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *itemsConfigModel, *gearsConfigModel);
        if (!item) {
            LiveLogger::LogWarning(fmt::format("Missing item {}", reward->itemId));
            ++slot;
            continue;
        }
        const int style = reward->GetComputedTileMask(mask) + REWARD_TILE_STYLE;
        _detailledMissionTile->SetRewardTile(
            slot, Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
            reward->GetComputedMinQuantity(mask), maxQuantity, reward->itemId, style, isUnlocked);
        ++slot;
    }
    _detailledMissionTile->RewardsEndOfRefresh(slot);
}

void AbstractMissionChoiceView::RefreshBattleTech()
{
    // The empty test comes first, because the selected index is 0 even when there is no mission to
    // look up.
    const Ref<BattleConfig> battle = missionConfigs.empty() ? nullptr : GetBattleConfig(currentlySelectedMissionIndex);
    if (!battle) {
        return;
    }
    BattleTechWidget& techs = _detailledMissionTile->BattleTech();
    // Hidden while it is filled; RefreshDetailledMissionTile makes the techs visible once the tile
    // itself is active.
    techs.SetVisibility(false);
    techs.Populate(BattleTechsOf(*battle));
}

void AbstractMissionChoiceView::OpenBattlePopup()
{
    // The popup is opened only after a battle is found, so it never appears without data behind
    // it.
    const Ref<BattleConfig> battle = missionConfigs.empty() ? nullptr : GetBattleConfig(currentlySelectedMissionIndex);
    if (!battle) {
        return;
    }
    BattleTechInfoPopup::Open()->Populate(BattleTechsOf(*battle));
}

std::vector<Ref<BattleTechConfig>> AbstractMissionChoiceView::BattleTechsOf(const BattleConfig& battle) const
{
    std::vector<Ref<BattleTechConfig>> techs;
    for (const uint32_t id : battle.battleTechIds) {
        const Ref<BattleTechConfig>* tech = battlesConfigModel->battleTechById.Find(id);
        // An unknown id is logged and left out, and the rest keep their order. The result may
        // therefore be shorter than the battle's id list, or empty.
        if (!tech) {
            LiveLogger::LogError(fmt::format("Missing battle tech id : {}", id));
            continue;
        }
        techs.push_back(*tech);
    }
    return techs;
}

void AbstractMissionChoiceView::RefreshEnnemyTiles(int index, bool unlocked)
{
    // Cleared before the battle is looked up, so that a missing battle leaves no enemies of the
    // previous one behind.
    orderedEnemies.clear();
    enemyIdToIndex.Clear();
    Ref<BattleConfig> battle = GetBattleConfig(index);
    const int tileCount = _detailledMissionTile->GetNumberOfEnnemytiles();
    if (!battle) {
        // Blank, so that the previous mission's enemies do not pass for this one's.
        for (int tile = 0; tile < tileCount; ++tile) {
            _detailledMissionTile->HideEnemy(tile);
        }
        return;
    }
    // The order is fixed: preparing fills the list with loadout ids, sorting needs the places
    // recorded with them, and the bundle check reads the finished list.
    PrepareEnemies(*battle, true);
    SortEnemies(*battle);
    if (Bundles::Instance().Enabled()) {
        CheckEnnemySoldierBundles(*battle);
    }

    for (int tile = 0; tile < tileCount; ++tile) {
        // The number of tiles is fixed by the widget. With 5 tiles and 3 enemies, tiles 3 and 4
        // are hidden; with 7 enemies, the first 5 after sorting are shown.
        if (tile >= Count(orderedEnemies)) {
            _detailledMissionTile->HideEnemy(tile);
            continue;
        }
        const int64_t enemyId = orderedEnemies[tile];
        // Both lookups are dereferenced at once, so each enemy id needs a loadout instance and
        // each loadout a known soldier.
        const SoldierLoadoutConfig& loadout = *battlesConfigModel->soldierLoadoutInstancesById.At(enemyId);
        const SoldierConfig& soldier = *soldiersModel->GetSoldierConfigById(loadout.soldierProgression->soldierId);

        // An entry without a status equals neither value below, so it is drawn as an ordinary
        // enemy with no tag.
        const std::optional<int> status = StatusAt(*battle, enemyIdToIndex.At(enemyId));
        const bool isBoss = status == EnemyStatus::BOSS;
        std::string statusText;
        if (isBoss) {
            statusText = "TAG_BOSS"_key.ToUpper();
        } else if (status == EnemyStatus::ELITE) {
            statusText = "TAG_ELITE"_key.ToUpper();
        }
        const std::string levelText =
            Unicode::ToUpper(fmt::format("{} {}", "LABEL_LEVEL"_key.Get(), loadout.soldierProgression->soldierLevel));
        Ref<Sprite> portrait =
            Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUBASSET_INDEX, PORTRAIT_FALLBACK_PATH);
        _detailledMissionTile->SetEnemy(tile, std::move(portrait), isBoss, statusText, levelText, unlocked);
    }
}

bool AbstractMissionChoiceView::CheckEnnemySoldierBundles(const BattleConfig& battleConfig)
{
    // While the same battle is waiting for its bundles, further refreshes stop here and do not
    // register the callback again.
    if (battleConfig.id == _lastBattleIdChecked) {
        return true;
    }
    _lastBattleIdChecked = battleConfig.id;
    Bundles::Names names;
    // Relies on orderedEnemies having been filled for this battle by PrepareEnemies.
    for (int64_t enemyId : orderedEnemies) {
        const SoldierLoadoutConfig& loadout = *battlesConfigModel->soldierLoadoutInstancesById.At(enemyId);
        names.push_back(soldiersModel->GetSoldierConfigById(loadout.soldierProgression->soldierId)->bundleName);
    }
    Bundles::Names missing;
    if (Bundles::Instance().HasAll(names, &missing)) {
        pendingBundles.reset();
        // Nothing is pending, so the id is forgotten and the next refresh checks the bundles
        // afresh.
        _lastBattleIdChecked = 0;
        return true;
    }
    // Only the missing names are kept, and OnBundleDownload waits for exactly these.
    pendingBundles = std::move(missing);
    Bundles::Instance().State().AddUpdated({this, &Self::OnBundleDownload});
    return false;
}

void AbstractMissionChoiceView::OnBundleDownload(const LoadingSession& session)
{
    // A session may end well without having brought these bundles, so their presence is tested as
    // well. Until then the callback stays registered for the next update.
    if (!session.HasSuccessfullyFinished() || !pendingBundles || !Bundles::Instance().HasAll(*pendingBundles)) {
        return;
    }
    // Reset before RefreshAll, which comes back to CheckEnnemySoldierBundles and would otherwise
    // take the battle for one already checked.
    _lastBattleIdChecked = 0;
    Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
    RefreshAll();
}

void AbstractMissionChoiceView::StopWaitingForBundles()
{
    // The callback is matched by object and method, so a newly built pair removes the one added
    // earlier.
    Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
}

int AbstractMissionChoiceView::ObjectiveMaskOf(uint32_t missionId) const
{
    // A mission without recorded progress counts as one with no objective completed.
    return playerProgressionModel->missionIdToObjectives.GetOr(missionId, 0);
}

// Returns the first soldier token that still yields something under the player's objectives. The
// pointer borrows from the given list and must not be used after that list is gone. Icon and text
// both go through here, so they describe the same reward.
const LootReward* AbstractMissionChoiceView::FindFirstSoldierReward(const std::vector<Ref<LootReward>>& rewards,
                                                                    uint32_t missionId) const
{
    const int mask = ObjectiveMaskOf(missionId);
    for (const Ref<LootReward>& reward : rewards) {
        Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *itemsConfigModel, *gearsConfigModel);
        if (!item) {
            LiveLogger::LogWarning(fmt::format("Missing item {}", reward->itemId));
            continue;
        }
        if (item->type == ItemType::SOLDIER_TOKEN && reward->GetComputedMaxQuantity(mask) > 0) {
            return reward.Get();
        }
    }
    return nullptr;
}

Ref<Sprite> AbstractMissionChoiceView::GetFirstSoldierRewardIcon(const std::vector<Ref<LootReward>>& rewards,
                                                                 uint32_t missionId) const
{
    const LootReward* reward = FindFirstSoldierReward(rewards, missionId);
    if (!reward) {
        return nullptr;
    }
    // Needs no null test, because FindFirstSoldierReward returns only rewards whose item it could
    // look up.
    Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *itemsConfigModel, *gearsConfigModel);
    return Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

std::string AbstractMissionChoiceView::GetFirstSoldierRewardText(const std::vector<Ref<LootReward>>& rewards,
                                                                 uint32_t missionId) const
{
    const LootReward* reward = FindFirstSoldierReward(rewards, missionId);
    if (!reward) {
        return {};
    }
    // The same mask that picked the reward also sets the range in the text, so the maximum shown
    // is above zero.
    const int mask = ObjectiveMaskOf(missionId);
    return StringFormatHelper::GetRewardFormat(reward->GetComputedMinQuantity(mask),
                                               reward->GetComputedMaxQuantity(mask));
}

std::string AbstractMissionChoiceView::GetMissionName(int index)
{
    return Unicode::ToUpper(At(missionConfigs, index)->name);
}

void AbstractMissionChoiceView::RefreshNarrativeContent()
{
    // The emptiness test guards the lookup of mission 0.
    const bool isFirstUnlocked = !missionConfigs.empty() && IsUnlocked(0);
    if (!isBriefingSelected) {
        return;
    }
    _narrativeText->Owner().SetActive(true);
    _classifiedNarrativeText->Owner().SetActive(false);
    _narrativeText->SetColor(isFirstUnlocked ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LIGHT_GREY);

    const std::string narrative = GetNarrativeText();
    // Without a text the panel is hidden and the method stops before it touches the mission tile
    // or the animation.
    if (narrative.empty()) {
        _briefingPanel->SetActive(false);
        return;
    }
    _briefingPanel->SetActive(true);
    // Briefing and mission details replace each other: this hides the tile, and
    // RefreshDetailledMissionTile hides the briefing panel in turn.
    _detailledMissionTile->Owner().SetActive(false);
    _narrativeText->SetText(narrative);
    if (_briefingPanelAnimator) {
        _briefingPanelAnimator->SetTrigger("Appear");
    }
}

// The unnamed second argument has no effect in this body.
void AbstractMissionChoiceView::RefreshCinematicPreview(bool isVisible, bool)
{
    _cinematicPanel->SetActive(isVisible);
}

void AbstractMissionChoiceView::RefreshBriefingGating(bool isVisible)
{
    if (_briefingGatingPanel) {
        _briefingGatingPanel->SetActive(isVisible);
    }
}

void AbstractMissionChoiceView::RefreshScrollBar()
{
    // The centring takes two frames, so it runs as a routine and RefreshAll returns before the
    // list has moved.
    StartRoutine(CentreList());
}

Task<> AbstractMissionChoiceView::CentreList()
{
    // Tiles may just have been added or removed. The content gets its new height first, since a
    // normalized position is relative to that height.
    Layout::RebuildNow(*_missionScroll->content);
    co_await NextFrame();

    const bool wasDisabled = !_missionScroll->IsEnabled();
    // The scroll view is switched on only for the move. The old setting is remembered and restored
    // a frame later, so a list that was locked stays locked.
    if (wasDisabled) {
        _missionScroll->SetEnabled(true);
    }
    const int count = Count(missionConfigs);
    float position = 0;
    // Position 1 is the top and 0 the bottom: with 5 missions, index 0 gives 1, index 1 gives 0.75
    // and index 4 gives 0. A list of one or none skips the division, which would be by zero for a
    // single mission.
    if (count >= 2 && currentlySelectedMissionIndex != count - 1) {
        position = 1.0f - static_cast<float>(currentlySelectedMissionIndex) / static_cast<float>(count - 1);
    }
    _missionScroll->SetVerticalNormalizedPosition(position);
    co_await NextFrame();

    if (wasDisabled) {
        _missionScroll->SetEnabled(false);
    }
}

} // namespace Halberd
