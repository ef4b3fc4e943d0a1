/*
 * Puts one tile on the map for each assignment of the own guild's war and counts down to the war's
 * matchmaking date, while GPVPEnlistmentState is the current state. State changes pass through
 * CheckViewActivate, which shows or hides the root and ties or drops the two model signals that
 * drive the view: guild war updates refill the tiles, clock ticks renew the header. The tiles keep
 * no link to the war. They send back an assignment id, and the click handlers here turn it into a
 * command, a state change, a popup or a floating text.
 */
#include "game/ui/guild-war/GPVPEnlistmentView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/guild-war/GPVPEnlistmentTile.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr size_t TOKEN_ICON_COUNT = 3;
constexpr float FLOATING_TEXT_SECONDS = 1;

Ref<Sprite> ItemIcon(const ItemConfig& item)
{
    return AssetBundlesHelper::LoadSpriteOrFallback(item.iconPath);
}

} // namespace

void GPVPEnlistmentView::Describe(TypeBuilder<GPVPEnlistmentView>& type)
{
    // The four handles are marked as required; yPositions is not, and its default values stand in
    // the header.
    type.Field("root", &Self::_root).Required();
    type.Field("headerTitle", &Self::_headerTitle).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("canvasScaler", &Self::_canvasScaler).Required();
    type.Field("yPositions", &Self::_yPositions);
}

void GPVPEnlistmentView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _timeModel = GetModel<TimeModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    // The models and the pool must be ready before CheckViewActivate below, which may fill the
    // tiles at once.
    _tilePool->Init();
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // onStateChanged tells of later changes alone, so the state that is already current is checked
    // here by hand.
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        CheckViewActivate(*state);
    }
}

void GPVPEnlistmentView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The models are fetched in OnCustomTesselReady, so the handles are tested in case the view
    // goes away before they are set.
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (_guildModel) {
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
    }
}

void GPVPEnlistmentView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(to);
}

// Both signals are unbound before they are bound again, so entering the state repeatedly leaves
// one binding of each. While the view is hidden neither is bound, and no tick or war update
// reaches it.
void GPVPEnlistmentView::CheckViewActivate(const StateController& state)
{
    const bool isShown = state.Is<GPVPEnlistmentState>();
    _root->SetActive(isShown);
    _timeModel->clockTicked.UnbindAll(this);
    if (!isShown) {
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
        return;
    }
    _guildModel->guildPvpInfoUpdated.UnbindAll(this);
    _guildModel->guildPvpInfoUpdated.Bind({this, &Self::RefreshAll});
    // Bound before the direct call to OnClockTicked, because that call unbinds the tick again when
    // the time is already up. The direct call also fills the header without waiting for the first
    // tick.
    _timeModel->clockTicked.Bind({this, &Self::OnClockTicked});
    RefreshTiles();
    OnClockTicked();
}

/// Once the enlistment has ended the map has nothing to offer, so the player goes back to where they came from.
void GPVPEnlistmentView::OnClockTicked()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const std::optional<DateTime> end = war ? DateTime::TryParse(war->matchmakingDate) : std::nullopt;
    // Without a war, or with a date that does not parse, the header keeps its text and the player
    // stays on the map.
    if (!end) {
        return;
    }
    // The cast drops the fraction: 90.7 seconds left show as 90, and 0.4 seconds count as 0, which
    // already ends the enlistment below.
    const auto seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    const std::string time = StringFormatHelper::SecondToTime(seconds);
    _headerTitle->SetText("ENLISTMENT_TITLE"_key.ToUpperReplace(LocalizationHelper::TIMER, time));
    if (seconds <= 0) {
        // Unbound before the state is restored, so that a further tick cannot ask for it a second
        // time.
        _timeModel->clockTicked.UnbindAll(this);
        _stateProxyService->RestoreState();
    }
}

// Refills the tiles from the war as it stands now. Without a war it returns early and leaves the
// tiles as they were.
void GPVPEnlistmentView::RefreshTiles()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    const Ref<ItemConfig> pass = ItemHelper::GetItem(ItemIdHelper::ASSIGNMENT_PASS, *_itemsModel, *_gearsModel);
    // Loaded once and shared by all tiles. If the pass is not found, an empty path goes to the
    // loader that has a fallback.
    const Ref<Sprite> passIcon = AssetBundlesHelper::LoadSpriteOrFallback(pass ? pass->iconPath : "");
    const Vector2 reference = _canvasScaler->referenceResolution;
    const int count = static_cast<int>(war->assignments.size());
    for (int index = 0; index < count; ++index) {
        const GuildPvpAssignmentConfig& assignment = *war->assignments[index];
        const GuildPvpAssignmentTableConfig& table = _guildsConfigModel->assignmentTablesById.At(assignment.tableRef);
        GPVPEnlistmentTile& tile = _tilePool->GetTile(index);
        // The initialisers must keep the order in which GPVPEnlistmentTileData declares its
        // fields. An unlocked assignment gets hasEnough = false without asking for the price. The
        // heights repeat: with the four defaults, tile 5 takes entry 5 % 4 = 1, which is 27. The
        // list must hold at least one height, since its size is the divisor.
        tile.SetEnlistmentTile({
            .enlistmentId = assignment.assignmentRef,
            .enterButtonText = "ENTER"_key.Get(),
            .unlockButtonText = "UNLOCK_BUTTON"_key.Get(),
            .enlistmentName = Localization::Get(table.title),
            .availableText = "AVAILABLE_LABEL"_key.Get(),
            .lockedText = "LOCKED"_key.Get(),
            .isUnlocked = assignment.unlocked,
            .hasEnough = !assignment.unlocked && canUnlock(),
            .unlockCurrencySprite = passIcon,
            .unlockCurrencyAmount = getUnlockPrice(),
            .tokenIcons = TokenIcons(assignment),
            .isFeatured = table.iconFeatured,
            .yPosition = _yPositions[static_cast<size_t>(index) % _yPositions.size()],
            .referenceScreenHeight = reference.y,
            .referenceScreenWidth = reference.x,
            .isSpectating = _guildModel->isSpectator,
        });
        // A tile outlives a refresh, so the old handlers go first; otherwise each refresh would
        // add another and one click would act several times.
        tile.onEnterClicked.UnbindAll(this);
        tile.onUnlockClicked.UnbindAll(this);
        tile.onLockClicked.UnbindAll(this);
        tile.onEnterClicked.Bind({this, &Self::OnEnterClick});
        tile.onUnlockClicked.Bind({this, &Self::OnUnlockClicked});
        tile.onLockClicked.Bind({this, &Self::OnLockedClick});
    }
    _tilePool->EndOfRefresh(count);
}

// Works in three steps: collect the distinct item ids of all missions, sort them by the game's
// reward order, then load icons for the first few.
std::vector<Ref<Sprite>> GPVPEnlistmentView::TokenIcons(const GuildPvpAssignmentConfig& assignment) const
{
    const LootTablesConfigModel& lootTables = *GetModel<LootTablesConfigModel>();
    std::vector<uint32_t> itemIds;
    for (const Ref<GuildPvpAssignmentMissionConfig>& mission : assignment.missions) {
        const LootTable* table = lootTables.FindTable(mission->rewardId);
        // A mission whose reward has no loot table adds nothing, and the others still count.
        if (!table) {
            continue;
        }
        for (const Ref<LootReward>& reward : table->singleLootRewards) {
            if (!Contains(itemIds, reward->itemId)) {
                itemIds.push_back(reward->itemId);
            }
        }
    }
    // The stable sort leaves items that compare as equal in the order in which the missions gave
    // them.
    std::ranges::stable_sort(itemIds, [this](uint32_t x, uint32_t y) {
        return ItemHelper::SortRewards(x, y, *_itemsModel, *_gearsModel) < 0;
    });
    std::vector<Ref<Sprite>> icons;
    // The limit counts ids, not loaded icons. With five ids of which the second is unknown, ids 0
    // to 2 are tried and two icons come back; the fourth id does not move up.
    for (size_t index = 0; index < itemIds.size() && index < TOKEN_ICON_COUNT; ++index) {
        if (const Ref<ItemConfig> item = ItemHelper::GetItem(itemIds[index], *_itemsModel, *_gearsModel)) {
            icons.push_back(ItemIcon(*item));
        } else {
            LiveLogger::LogWarning(fmt::format("Missing item {}", itemIds[index]));
        }
    }
    return icons;
}

// The price depends on the guild's war as a whole and not on one assignment, so every locked tile
// shows the same amount.
int GPVPEnlistmentView::getUnlockPrice() const
{
    return GuildHelper::GetAssignmentUnlockPrice(*_guildModel, *_guildsConfigModel);
}

bool GPVPEnlistmentView::canUnlock() const
{
    return _playerProgressionModel->CanAfford(ItemIdHelper::ASSIGNMENT_PASS, getUnlockPrice());
}

void GPVPEnlistmentView::OnEnterClick(uint32_t assignmentId)
{
    // ChangeState is given no id, so the assignment has to be selected before the next state
    // starts.
    GameAccessor::Execute(SelectGuildAssignmentCommand{.assignmentId = assignmentId});
    _stateProxyService->ChangeState<GuildEnlistementMissionChoiceState>();
}

// Nothing is unlocked or paid here: the assignment is selected first, and then the popup is
// opened, which is given no id of its own.
void GPVPEnlistmentView::OnUnlockClicked(uint32_t assignmentId)
{
    GameAccessor::Execute(SelectGuildAssignmentCommand{.assignmentId = assignmentId});
    MissingScreenGuard::TryOpenPopup("AssignementUnlockPopup");
}

// Floats a text at the button of the tile that was clicked. The signal brings just an id, so the
// tile is searched for by it.
void GPVPEnlistmentView::OnLockedClick(uint32_t assignmentId)
{
    const int count = _guildModel->OwnWar() ? static_cast<int>(_guildModel->OwnWar()->assignments.size()) : 0;
    const std::vector<Handle<GPVPEnlistmentTile>>& tiles = _tilePool->GetAllTiles();
    SceneObject* anchor = nullptr;
    // Bounded by both sizes: tiles beyond the war's assignments may still carry an id from an
    // earlier refresh. If no tile matches, the anchor stays null and the command is sent with it.
    for (int index = 0; index < count && index < static_cast<int>(tiles.size()); ++index) {
        if (tiles[index]->GetElistmentId() == assignmentId) {
            anchor = &tiles[index]->GetButtonTransform().Owner();
            break;
        }
    }
    GameAccessor::Dispatch(DisplayFloatingTextCommand{.transform = anchor,
                                                      .text = "FLOATING_TEXT_NOT_IN_SPECTATOR_MODE"_key.GetReadable(),
                                                      .duration = FLOATING_TEXT_SECONDS});
}

} // namespace Halberd
