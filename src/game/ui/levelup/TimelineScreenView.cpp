/*
 * Drives the level-up timeline as a chain of steps while TimelineState is current.
 * CheckViewActivate() prepares caps and rewards after a level-up and starts step 1; the timeline
 * widget's TransitionInOver event leads, perhaps after a delay, to Step3(), which goes on to
 * Step4() or first to TimelineUnlocksState. Coming back from that state resumes at Step4() with
 * the content prepared before. _previousState and _isLevelUp carry the decision between the steps,
 * so both must be settled before step 1 starts.
 */
#include "game/ui/levelup/TimelineScreenView.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/ValueChangedData.h"
#include "game/meta/timeline/TimelineService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/RewardsWidget.h"
#include "game/ui/levelup/TimelineWidget.h"
#include "game/ui/system/widgets/ShellWidgets.h"

namespace Halberd {
namespace {

// These tokens must match the localized texts letter for letter, as they are replaced by plain
// text search.
constexpr char PLAYER_LEVEL_PLACEHOLDER[] = "{:PlayerLevel}";
constexpr char QUANTITY_PLACEHOLDER[] = "{:Quantity}";
constexpr char EVENT_HIDE_REWARDS[] = "EvTimelineHideRewards";
constexpr char EVENT_SHOW_REWARDS[] = "EvTimelineShowRewards";

/// "+3", "-2" or "0".
std::string DeltaText(int delta)
{
    return delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta);
}

// Lists are indexed by the level itself, and a level outside the list counts as cap 0. With caps
// {20, 22}, level 1 gives 22, while levels -1 and 2 give 0; the lower check lets callers ask for
// level - 1 at level 0.
int CapAt(const std::vector<int>& caps, int level)
{
    return level >= 0 && level < std::ssize(caps) ? caps[level] : 0;
}

} // namespace

void TimelineScreenView::Describe(TypeBuilder<TimelineScreenView>& type)
{
    type.Field("IS_TIMELINE_FORCED", &Self::IS_TIMELINE_FORCED);
    type.Field("root", &Self::_root).Required();
    type.Field("timeline", &Self::_timeline).Required();
    type.Field("playerDataParent", &Self::_playerDataParent).Required();
    type.Field("playerDataTemplate", &Self::_playerDataTemplate).Required();
    type.Field("rewardWidget", &Self::_rewardWidget).Required();
    type.Field("capTilePool", &Self::_capTilePool).Required();
    type.Field("currentLevelText", &Self::_currentLevelText).Required();
    type.Field("rewardsText", &Self::_rewardsText).Required();
    type.Field("capsMotionSequence", &Self::_capsMotionSequence).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("soldierButton", &Self::_soldierButton).Required();
    type.Field("raycastBlocker", &Self::_raycastBlocker).Required();
    type.Field("bottomAppearanceMotion", &Self::_bottomAppearanceMotion).Required();
    type.Field("animator", &Self::_animator).Required();
    type.Field("thirdStepDelay", &Self::_thirdStepDelay);
    type.Field("levelUpSprite", &Self::_levelUpSprite).Required();
}

void TimelineScreenView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _itemsModel = GetModel<ItemsConfigModel>();
    _tutorialModel = GetModel<TutorialModel>();
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _unlockableModel = GetModel<UnlockablesConfigModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();

    _capTilePool->Init();
    _timeline->Initialize();
    // Bound before CheckViewActivate() below can start the animation, because this event is what
    // moves the screen on from step 1.
    _timeline->TransitionInOver.Bind({this, &Self::OnTransitionInOver});
    _capsMotionSequence->InitClipCollection();
    _bottomAppearanceMotion->InitClipCollection();
    // Must be loaded before SetupTimelineWidget(), which passes it to the widget;
    // CheckViewActivate() uses it again for the unlocked level.
    _levelFormat = "TIMELINE_LEVEL"_key.Get();
    SetupTimelineWidget();
    _rewardWidget->Initialize(*_itemsModel);
    SetupButtons();
    _rewardsText->SetText("TITLE_REWARDS"_key.GetReadable(true));
    Instantiate(*_playerDataTemplate, _playerDataParent.Get());
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // If the timeline is already the current state here, _previousState is still null, and
    // HasJustLeveledUp() decides by comparing levels instead of states.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void TimelineScreenView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void TimelineScreenView::SetupTimelineWidget()
{
    TimelineWidget::Entries entries;
    const auto* records = _unlockableModel->unlockablesByUpgradeMetric.Find(UpgradeMetric::PLAYER_LEVEL);
    // With no records for this metric the loop runs over an empty list. Otherwise the conditional
    // yields a copy of the list, which lives until the loop ends.
    for (const Ref<UnlockableConfig>& record : records ? *records : std::vector<Ref<UnlockableConfig>>()) {
        auto entry = Cast<PlayerLevelUpUnlockConfig>(record);
        // The metric's list may hold other kinds of unlockable, for which the cast gives null;
        // those and the ones without a preview get no place on the timeline.
        if (!entry || !record->hasPreview) {
            continue;
        }
        entry->icon = Assets().Load<Sprite>(entry->previewIcon, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        entries.push_back(entry);
    }
    _timeline->Setup(std::move(entries), _levelFormat);
}

void TimelineScreenView::SetupButtons()
{
    _continueButton->InitButton();
    _continueButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnContinueClicked},
                                                                .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _soldierButton->InitButton();
    _soldierButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnSoldierClicked},
                                                       .title = "TITLE_COLLECTION"_key.GetReadable(true)});
    _soldierButton->ChangeState(ButtonStateEnum::NORMAL);
}

void TimelineScreenView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckViewActivate(&toState);
}

// Shows or hides the screen for a state and remembers that state's type. Both branches store it,
// also while the screen is hidden, since that is how the next entry can tell a return from the
// detail view or an arrival from the level-up ceremony.
void TimelineScreenView::CheckViewActivate(const StateController* state)
{
    const TypeInfo* stateType = state ? &state->GetType() : nullptr;
    if (!state || !state->Is<TimelineState>()) {
        _root->SetActive(false);
        _previousState = stateType;
        return;
    }
    _root->SetActive(true);
    // Back from the detail view: caps, rewards and _isLevelUp still stand from the first pass, so
    // setup and step 1 are not repeated.
    if (_previousState == &TypeOf<TimelineUnlocksState>()) {
        Step4();
    } else {
        // A previous visit may have left rewards and buttons showing; they are hidden until
        // Step4() brings them back.
        ShowRewardTexts(false);
        SendUIEvent(EVENT_HIDE_REWARDS);
        _continueButton->Owner().SetActive(false);
        _soldierButton->Owner().SetActive(false);
        // Decided before the command below is dispatched, because the check may read
        // oldPlayerLevel. The forced flag plays the level-up version whatever the levels say.
        _isLevelUp = IS_TIMELINE_FORCED || HasJustLeveledUp();
        if (_isLevelUp) {
            SetupCaps();
            SetupRewards();
            GameAccessor::Dispatch(RefreshOldPlayerLevelCommand());
        }
        _timeline->SetUnlockedLevel(_playerProgressionModel->playerLevel, _levelFormat, _isLevelUp);
        StartStep1();
    }
    _timeline->StartAnimationNextItem();
    // Stored last, as the branch above and HasJustLeveledUp() still need the state before this
    // one.
    _previousState = stateType;
}

/// Without a state before this one, the level that the timeline showed last tells; 0 means none.
bool TimelineScreenView::HasJustLeveledUp() const
{
    // A known previous state settles it alone, and the levels are not compared. Without one, an
    // old level of 4 and a player level of 5 mean a level-up; 5 and 5, or 0 and 5, do not.
    if (_previousState) {
        return _previousState == &TypeOf<PlayerLevelUpState>();
    }
    const int oldLevel = _playerSessionModel->oldPlayerLevel;
    return oldLevel != 0 && oldLevel < _playerProgressionModel->playerLevel;
}

// Compares the caps at the player's level with those at the level right below. With caps {20, 22,
// 22, 25}, level 3 yields value 25 and delta 3, while level 2 yields no line for that item because
// 22 equals 22. The closing line for the soldiers' level is added in any case, so the result is
// not empty.
std::vector<ValueChangedData> TimelineScreenView::GetChangedCapsList(const PlayerProgressionModel& player,
                                                                     const ItemsConfigModel& items,
                                                                     Ref<Sprite> levelUpSprite)
{
    struct CappedItem
    {
        uint32_t itemId;
        const LocalizationKey& description;
    };
    const CappedItem cappedItems[] = {
        {ItemIdHelper::CAMPAIGN_ENERGY, "ENERGY_CAP_INCREASE"_key},
        {ItemIdHelper::ARENA_ENERGY, "PVP_ENERGY_CAP_INCREASE"_key},
    };
    std::vector<ValueChangedData> lines;
    const int level = player.playerLevel;
    for (const CappedItem& capped : cappedItems) {
        // An item without a cap list is passed over, and the other one can still produce its line.
        const std::vector<int>* caps = player.itemIdToPlayerLevelCap.Find(capped.itemId);
        if (!caps) {
            continue;
        }
        const int newCap = CapAt(*caps, level);
        const int oldCap = CapAt(*caps, level - 1);
        if (newCap == oldCap) {
            continue;
        }
        // An item missing from the configuration costs the line its icon, not its place in the
        // list.
        const Ref<ItemConfig> item = items.itemsById.GetOr(capped.itemId, nullptr);
        Ref<Sprite> icon =
            item ? GameAccessor::Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH)
                 : nullptr;
        lines.push_back({.value = newCap,
                         .deltaValue = newCap - oldCap,
                         .description = capped.description.Get(),
                         .icon = std::move(icon)});
    }
    lines.push_back({.value = level,
                     .deltaValue = 1,
                     .description = "SOLDIER_LEVEL_CAP_INCREASED"_key.GetReadable(),
                     .icon = std::move(levelUpSprite)});
    return lines;
}

// Fills one pooled tile per changed cap and gathers the tiles' motions in the same order for the
// sequence. The pool stays hidden until Step4() shows it and plays that sequence.
void TimelineScreenView::SetupCaps()
{
    const std::vector<ValueChangedData> lines =
        GetChangedCapsList(*_playerProgressionModel, *_itemsModel, _levelUpSprite);
    MotionSequenceWithEqualDelay::Clips clips;
    for (int index = 0; index < std::ssize(lines); ++index) {
        const ValueChangedData& line = lines[index];
        ValueChangedWidget& tile = _capTilePool->GetTile(index);
        // A description such as "Cap is now {:Quantity}" with value 25 becomes "Cap is now 25".
        tile.SetMainText(Strings::Replace(line.description, QUANTITY_PLACEHOLDER, std::to_string(line.value)));
        tile.SetValue(std::to_string(line.value));
        tile.SetDeltaValue(DeltaText(line.deltaValue));
        tile.SetIcon(line.icon);
        clips.emplace_back(&tile.GetMotionGroup());
    }
    _capTilePool->EndOfRefresh(static_cast<int>(lines.size()));
    _capsMotionSequence->RebuildSequence(clips, true);
    _capTilePool->Owner().SetActive(false);
}

/// A level without a reward table, or whose table is not configured, shows no rewards and says so.
void TimelineScreenView::SetupRewards()
{
    const int level = _playerProgressionModel->playerLevel;
    const auto& tableIds = _playerProgressionModel->levelUpRewardLootTableIds;
    // Table ids are indexed by the level itself, without an offset: level 5 reads tableIds[5]. The
    // range check comes first, so the lookup is not tried with an index outside the list.
    const LootTable* table =
        level >= 0 && level < std::ssize(tableIds) ? _lootTableModel->FindTable(tableIds[level]) : nullptr;
    if (!table) {
        LiveLogger::LogError(fmt::format("No level-up reward table for level {}", level));
    }
    _rewardWidget->Setup(table ? table->singleLootRewards : std::vector<Ref<LootReward>>());
    _rewardWidget->Owner().SetActive(false);
}

void TimelineScreenView::ShowRewardTexts(bool isShown)
{
    // The parents are switched, so whatever shares a parent with these texts appears and
    // disappears with them.
    _rewardsText->Owner().Parent()->SetActive(isShown);
    _currentLevelText->Owner().Parent()->SetActive(isShown);
}

void TimelineScreenView::StartStep1()
{
    // Stays on through the transition and the optional delay; Step3() switches it off.
    _raycastBlocker->SetEnabled(true);
    _bottomAppearanceMotion->ResetClip(true);
    _bottomAppearanceMotion->PlayForward();
    _timeline->StartAnimationStep1();
}

void TimelineScreenView::OnTransitionInOver()
{
    // An unlock above TIER_1 gets time to be seen. A level-up with TIER_2 and the default delay
    // waits 1 second; TIER_1, no unlock or no level-up passes 0. The tier is read only once
    // hasUnlockable() has confirmed that there is an unlock.
    const bool waits =
        _isLevelUp && _timeline->hasUnlockable() && _timeline->currentTier() != PlayerLevelUpUnlockTier::TIER_1;
    StartRoutine(RunStep3After(waits ? _thirdStepDelay : 0));
}

Task<> TimelineScreenView::RunStep3After(float delay)
{
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    Step3();
}

void TimelineScreenView::Step3()
{
    _timeline->TurnOffParticles();
    // Switched off before the branch, because the way through the detail view comes back to
    // Step4() and not to this step.
    _raycastBlocker->SetEnabled(false);
    if (_isLevelUp && _timeline->hasUnlockable() && _timeline->currentTier() == PlayerLevelUpUnlockTier::TIER_3) {
        // The buttons and rewards are left for later: when TimelineState returns,
        // CheckViewActivate() finds TimelineUnlocksState as the previous state and calls Step4().
        StateMachine().SetState<TimelineUnlocksState>();
        return;
    }
    Step4();
}

// Last step, reached from Step3() or on the return from the detail view. Without a level-up it
// skips caps and rewards and just reports the end of the sequence and brings in the buttons.
void TimelineScreenView::Step4()
{
    if (_isLevelUp) {
        _capTilePool->Owner().SetActive(true);
        _capsMotionSequence->PlayForward();
        ShowRewardTexts(true);
        SendUIEvent(EVENT_SHOW_REWARDS);
        const std::string level = std::to_string(_playerProgressionModel->playerLevel);
        // The level is filled in before the upper-casing; the other way round the token would
        // become {:PLAYERLEVEL} and no longer match.
        _currentLevelText->SetText(
            Unicode::ToUpper("TIMELINE_FULL_LEVEL"_key.Replace(PLAYER_LEVEL_PLACEHOLDER, level)));
        _rewardWidget->Owner().SetActive(true);
        _rewardWidget->PlayAnimation();
    }
    _uiModel->screenSequenceEnded.Execute(true);
    _continueButton->Owner().SetActive(true);
    _soldierButton->Owner().SetActive(true);
    _animator->Play(ANIMATIONNAME_BUTTONSAPPEAR, 0, 0);
}

void TimelineScreenView::UnloadScenes()
{
    // Names the detail view's scene too, so leaving the timeline asks for both to be unloaded
    // together.
    GameAccessor::Dispatch(UnloadSceneCommand{
        .sceneNames = {SceneHelper::TIMELINE_SCREEN_SCENE_NAME, SceneHelper::TIMELINE_UNLOCKS_SCREEN_SCENE_NAME}});
}

void TimelineScreenView::OnContinueClicked(int /*state*/)
{
    UnloadScenes();
    _stateProxyService->RestoreState();
}

/// A refused switch leaves the player on the timeline, which must then stay loaded.
void TimelineScreenView::OnSoldierClicked(int /*state*/)
{
    // Asked before UnloadScenes(), so that a refusal leaves both scenes untouched.
    if (StateMachine().TryRefuse(TypeOf<SoldierCollectionState>())) {
        return;
    }
    UnloadScenes();
    StateMachine().ChangeState<SoldierCollectionState>();
}

} // namespace Halberd
