/*
 * Fills the shared mission choice screen with the missions of one guild assignment. When its own
 * state comes up, CheckViewActivate reads the assignment from the battle context and the guild's
 * war, lists its missions and selects one. The base view's refreshes then draw on the overrides
 * here, which look missions up by their index in that list. Each clock tick rewrites the time left
 * in the title and leaves the screen once the enlistment is over.
 */
#include "game/ui/guild-war/GPVPEnlistmentMissionChoiceView.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/ui/campaigns/DetailledMissionTileWidget.h"
#include "game/ui/campaigns/MissionTileWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;
// The cost displayed on the fight button; whether an attempt is left is worked out apart from it,
// in RefreshButtons.
constexpr int FIGHT_PRICE = 1;

} // namespace

void GPVPEnlistmentMissionChoiceView::Describe(TypeBuilder<GPVPEnlistmentMissionChoiceView>&) {}

void GPVPEnlistmentMissionChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _dateModel = GetTesselModel<DateModel>(this);
    _guildConfigModel = GetModel<GuildsConfigModel>();
    _timeModel = GetModel<TimeModel>();
    _constantsModel = GetModel<ConstantsConfigModel>();
}

void GPVPEnlistmentMissionChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_timeModel) {
        _timeModel->clockTicked.Unbind({this, &Self::OnClockTicked});
    }
}

// The order matters: the assignment must be read before its missions are listed, and the list must
// be filled before a mission can be selected.
void GPVPEnlistmentMissionChoiceView::CheckViewActivate(const StateController* state)
{
    Super::CheckViewActivate(state);
    // Unbound whatever the new state is, so the timer stops when the screen is left and is not
    // bound twice when it is entered again.
    _timeModel->clockTicked.Unbind({this, &Self::OnClockTicked});
    if (!state || !IsStateCorrespondsView(*state)) {
        return;
    }
    ReadContext();
    SetMissionConfigs();
    RefreshHeader();
    if (assignmentConfig && !missionConfigs.empty()) {
        // The last choice is remembered per assignment, and the list may be shorter than it
        // suggests: a remembered index of 4 in a list of 3 missions falls back to 0.
        const int remembered =
            playerSessionModel->GetLastSelectedMissionIndexForPVPAssignment(assignmentConfig->assignmentRef);
        OnMissionSelected(remembered < Count(missionConfigs) ? remembered : 0);
    } else {
        // With nothing to select, the list is still refreshed, so that it does not keep showing
        // another view's missions.
        RefreshMissionList();
    }
    // Bound before the first tick is run by hand: if the enlistment is already over, that tick
    // unbinds the clock again, which it could not do if the binding came after it.
    _timeModel->clockTicked.Bind({this, &Self::OnClockTicked});
    OnClockTicked();
}

bool GPVPEnlistmentMissionChoiceView::IsStateCorrespondsView(const StateController& state)
{
    return state.Is<GuildEnlistementMissionChoiceState>();
}

// Asks the state machine itself, for input handlers that are given no state; having no current
// state counts as not being on this screen.
bool GPVPEnlistmentMissionChoiceView::IsOwnStateCurrent() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    return state && state->Is<GuildEnlistementMissionChoiceState>();
}

void GPVPEnlistmentMissionChoiceView::ReadContext()
{
    // Cleared first, so that a failure below leaves no assignment rather than the one of the
    // previous visit.
    assignmentConfig = nullptr;
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!Cast<EnlistmentBattleContext>(context.Get()) || !war) {
        LiveLogger::LogError("The guild assignment's missions were opened without an assignment of the guild's war");
        return;
    }
    // In an enlistment context, missionId holds the id of the assignment and not that of one of
    // its missions.
    assignmentConfig = war->idToAssignments.GetOr(context->missionId, nullptr);
    if (!assignmentConfig) {
        LiveLogger::LogError(fmt::format("The guild's war has no assignment {}", context->missionId));
    }
}

void GPVPEnlistmentMissionChoiceView::SetMissionConfigs()
{
    // Emptied before the early return, so that a missing assignment gives an empty list.
    missionConfigs.clear();
    if (!assignmentConfig) {
        return;
    }
    for (const Ref<GuildPvpAssignmentMissionConfig>& mission : assignmentConfig->missions) {
        missionConfigs.push_back(mission);
    }
}

// The list is declared by the base view, but SetMissionConfigs puts only guild missions in it,
// hence the cast. Callers use the result without testing it, so the index must be that of a listed
// mission.
const GuildPvpAssignmentMissionConfig* GPVPEnlistmentMissionChoiceView::ListedMission(int index) const
{
    return Cast<GuildPvpAssignmentMissionConfig>(At(missionConfigs, index).Get());
}

std::string GPVPEnlistmentMissionChoiceView::GetDifficultyText(int index)
{
    return Localization::Get(ListedMission(index)->difficultyKey);
}

std::string GPVPEnlistmentMissionChoiceView::GetMissionName(int index)
{
    return Localization::Get(ListedMission(index)->name, true);
}

// Returns a copy, which callers may reorder without touching the loot table; an unknown table
// gives no rewards.
std::vector<Ref<LootReward>> GPVPEnlistmentMissionChoiceView::GetLootRewards(int index)
{
    const LootTable* table = lootTableModel->FindTable(ListedMission(index)->rewardId);
    return table ? table->singleLootRewards : std::vector<Ref<LootReward>>();
}

std::vector<Ref<LootReward>> GPVPEnlistmentMissionChoiceView::SortedRewards(int index)
{
    std::vector<Ref<LootReward>> rewards = GetLootRewards(index);
    // A negative result puts the first reward ahead. The sort is stable, so rewards that rank
    // equal keep the order of the loot table.
    std::ranges::stable_sort(rewards, [this](const Ref<LootReward>& a, const Ref<LootReward>& b) {
        return LootTableHelper::SortRewards(*a, *b, *itemsConfigModel, *gearsConfigModel) < 0;
    });
    return rewards;
}

Ref<Sprite> GPVPEnlistmentMissionChoiceView::LoadItemIcon(uint32_t itemId) const
{
    // An unknown item gives no icon at all, whereas a known one is loaded with a fallback image to
    // stand in for its own.
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsConfigModel, *gearsConfigModel);
    if (!item) {
        LiveLogger::LogWarning(fmt::format("Missing item {}", itemId));
        return nullptr;
    }
    return Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

/// The first reward in reward order, whatever its kind.
Ref<Sprite> GPVPEnlistmentMissionChoiceView::GetFirstSoldierRewardIcon(int index)
{
    const std::vector<Ref<LootReward>> rewards = SortedRewards(index);
    if (rewards.empty()) {
        LiveLogger::LogWarning(fmt::format("Loot is empty in reward id ({})", ListedMission(index)->rewardId));
        return nullptr;
    }
    return LoadItemIcon(rewards.front()->itemId);
}

std::string GPVPEnlistmentMissionChoiceView::GetFirstSoldierRewardText(int index)
{
    return Super::GetFirstSoldierRewardText(GetLootRewards(index), ListedMission(index)->missionId);
}

/// Whenever any enemy of the battle is a boss, whatever the battle's own flag says.
bool GPVPEnlistmentMissionChoiceView::HasBoss(int index)
{
    // Both collections belong to the base view and are reused for each mission. They are emptied
    // before the battle is looked up, so that a missing battle leaves none of the previous
    // mission's enemies behind.
    enemyIdToIndex.Clear();
    orderedEnemies.clear();
    const Ref<BattleConfig> battle = GetBattleConfig(index);
    if (!battle) {
        return false;
    }
    PrepareEnemies(*battle, true);
    // Sorts from the highest rank down, so the front is the enemy that CompareEnemies places above
    // the others. The answer rests on that one enemy's status.
    std::ranges::stable_sort(orderedEnemies, [&](int64_t a, int64_t b) {
        return CompareEnemies(*battle, a, b) == std::weak_ordering::greater;
    });
    if (orderedEnemies.empty()) {
        return false;
    }
    // An enemy's place is its wave and its position in that wave: wave 1, position 2 reads
    // statuses[1][2]. The statuses may cover fewer waves or positions than there are enemies, and
    // an enemy without one is no boss.
    const EnemyPlace place = enemyIdToIndex.At(orderedEnemies.front());
    const std::vector<int>* statuses =
        place.wave < std::ssize(battle->statuses) ? &battle->statuses[place.wave] : nullptr;
    return statuses && place.position < std::ssize(*statuses) && (*statuses)[place.position] == EnemyStatus::BOSS;
}

int GPVPEnlistmentMissionChoiceView::GetRecommandedPower(int index)
{
    const Ref<BattleConfig> battle = GetBattleConfig(index);
    return battle ? battle->power : 0;
}

Ref<BattleConfig> GPVPEnlistmentMissionChoiceView::GetBattleConfig(int index)
{
    return battlesConfigModel->battlesById.GetOr(ListedMission(index)->battleId, nullptr);
}

void GPVPEnlistmentMissionChoiceView::RefreshHeader()
{
    Super::RefreshHeader();
    // Written after the base's header, so that the title with the timer is the one that remains.
    SetTitle(SecondsLeft());
}

// The enlistment ends when matchmaking starts. No war or an unreadable date gives 0, which
// OnClockTicked treats as the end. The cast drops the fraction, so 59.9 seconds count as 59 and
// the last partial second as 0; past the end the result can be negative.
int GPVPEnlistmentMissionChoiceView::SecondsLeft() const
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const std::optional<DateTime> end = war ? DateTime::TryParse(war->matchmakingDate) : std::nullopt;
    if (!end) {
        return 0;
    }
    return static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
}

void GPVPEnlistmentMissionChoiceView::SetTitle(int secondsLeft)
{
    const std::string time = StringFormatHelper::SecondToTime(secondsLeft);
    _header->SetHeader("ENLISTMENT_TITLE"_key.ToUpperReplace(LocalizationHelper::TIMER, time), std::nullopt);
}

/// Once the enlistment is over its missions can no longer be played, so the player goes back to the enlistment map,
/// which leaves in turn.
void GPVPEnlistmentMissionChoiceView::OnClockTicked()
{
    const int seconds = SecondsLeft();
    SetTitle(seconds);
    if (seconds <= 0) {
        // Unbound before the state is restored, so that a later tick cannot restore a second time
        // and take the player back one screen too far.
        _timeModel->clockTicked.Unbind({this, &Self::OnClockTicked});
        _stateProxyService->RestoreState();
    }
}

void GPVPEnlistmentMissionChoiceView::RefreshButtons()
{
    Super::RefreshButtons();
    _fightButton->RefreshCurrency(AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_ENLISTMENT_ICON_PATH),
                                  FIGHT_PRICE);
    const int attempts =
        static_cast<int>(_constantsModel->constantsById.At(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS));
    // Without a player record no attempt counts as used. If 3 are allowed, 2 used leave 1 and the
    // button invites to fight; 3 used leave 0 and it locks.
    const int used = _guildModel->playerInfo ? _guildModel->playerInfo->enlistmentAttempts : 0;
    _fightButton->ChangeState(attempts - used > 0 ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
    // Done after the base's refresh, so that the button stays hidden whatever the base did with
    // it; OnSimulateClick does nothing in this view.
    _simulateButton->Owner().SetActive(false);
}

void GPVPEnlistmentMissionChoiceView::RefreshMissionList()
{
    _briefingTile->Owner().SetActive(false);
    Super::RefreshMissionList();
}

/// The loot table's own quantities, every reward shown, with no first-win bonus.
void GPVPEnlistmentMissionChoiceView::RefreshRewards(int index, bool)
{
    const std::vector<Ref<LootReward>> rewards = SortedRewards(index);
    for (int slot = 0; slot < Count(rewards); ++slot) {
        const LootReward& reward = *rewards[slot];
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward.itemId, *itemsConfigModel, *gearsConfigModel);
        if (!item) {
            LiveLogger::LogWarning(fmt::format("Missing item {}", reward.itemId));
            continue;
        }
        const Ref<Sprite> icon = Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        _detailledMissionTile->SetRewardTile(slot, icon, reward.minQuantity, reward.maxQuantity, reward.itemId,
                                             ItemTileStyleEnum::FIND, true);
    }
    _detailledMissionTile->RewardsEndOfRefresh(Count(rewards));
}

void GPVPEnlistmentMissionChoiceView::OnMissionSelected(int index)
{
    if (!assignmentConfig) {
        return;
    }
    isBriefingSelected = false;
    _detailledMissionTile->Owner().SetActive(true);
    // Stored before the refreshes below, because IsTheCurrentMission compares against it to mark
    // the selected tile.
    currentlySelectedMissionIndex = index;
    // The command's missionId carries the index in the list, not the mission's own id; the
    // assignment in extra says which list it belongs to.
    Execute(SelectMissionCommand{.missionId = static_cast<uint32_t>(index),
                                 .mode = GameMode::GUILD_ENLIST,
                                 .extra = assignmentConfig->assignmentRef});
    RefreshMissionList();
    RefreshButtons();
    RefreshDetailledMissionTile();
}

void GPVPEnlistmentMissionChoiceView::OnBattleTechPressed(int)
{
    // The button is shared with the other mission choice views, so a press made in one of their
    // states must be ignored here.
    if (IsOwnStateCurrent()) {
        OpenBattlePopup();
    }
}

void GPVPEnlistmentMissionChoiceView::OnFightClicked(int)
{
    if (IsOwnStateCurrent()) {
        // Only the mode is passed on: the mission was already chosen by the SelectMissionCommand
        // sent on selection.
        Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::GUILD_ENLIST});
    }
}

void GPVPEnlistmentMissionChoiceView::OnFightLockedClicked(int)
{
    Dispatch(DisplayFloatingTextCommand{.transform = &_fightButton->Owner(),
                                        .text = "FLOATING_GENERIC_FORBIDDEN"_key.GetReadable(),
                                        .duration = FLOATING_TEXT_SECONDS});
}

} // namespace Halberd
