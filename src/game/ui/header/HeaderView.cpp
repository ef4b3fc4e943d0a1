/*
 * Runs the header bar: its back and hub buttons, the row of currency tiles and what a tap on
 * either leads to. A change of state or sub-state shows or hides the bar, while button layouts and
 * currency lists come in through UpdateButtons and UpdateCurrencies, and RefreshCurrencyTiles
 * decides by the current state how a list becomes tiles. currencyIdToWidget leads from an item's
 * id to its tile, so that new quantities, clock ticks and gain motions find it; each redraw clears
 * it first. OnCustomTesselReady has to run before the rest, since it fetches the models and binds
 * the listeners that OnCustomDestroy removes.
 */
#include "game/ui/header/HeaderView.h"

#include "base/text/Strings.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StateUtils.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/back-action/BackActionCommand.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/header/CurrencyWidgets.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

constexpr char ENERGY_ICON_PVP[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvP";
constexpr char ENERGY_ICON_PVE[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvE";
/// The id of a tile that counts what no item holds.
constexpr uint32_t GUILD_COUNT_TILE_ID = 1;
/// Seconds that the tile row takes to slide into the room that the buttons leave, or back.
constexpr float TILE_ROW_SLIDE_DURATION = 0.25f;

template <class... States>
bool IsAny(const BaseStateController& state)
{
    // The fold stops at the first state type that matches, and is false when none does.
    return (state.Is<States>() || ...);
}

/// The states whose tiles are drawn as the state lists them, and may be tapped.
bool DrawsItsOwnCurrencies(const BaseStateController& state)
{
    // Guild enlistment, war choice and event mission states are left out on purpose of this test:
    // RefreshCurrencyTiles gives them tiles of another kind. A state added here would never reach
    // those later branches.
    return IsAny<HUBState, PVEMissionChoiceState, SoldierSheetState, SoldierSheetActivatePopupState, FindItemState,
                 GachaStoreState, EventCampaignChoiceState, EventChildCampaignChoiceState, PVECampaignChoiceState,
                 DailyCampaignChoiceState, ObjectiveState, SettingsState, SoloPVPMainState, InboxState, GuildTestState,
                 GuildHUBState, GuildInfoState, RewardBattleEventState, RewardBattlePVEState, RewardBattlePVPState,
                 RewardBattleGuildEnlistmentState, RewardBattleGuildPVPState, TimelineState>(state);
}

} // namespace

void HeaderView::Describe(TypeBuilder<HeaderView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("backIcon", &Self::_backIcon).Required();
    type.Field("settingsIcon", &Self::_settingsIcon).Required();
    type.Field("hubIcon", &Self::_hubIcon).Required();
    type.Field("backButton", &Self::_backButton).Required();
    type.Field("hubButton", &Self::_hubButton).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
}

void HeaderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    kpiTrackingService = GetService<KPITrackingService>();
    stateProxyService = GetService<ApplicationStateProxyService>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _objectivesConfigModel = GetModel<ObjectivesConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _timeModel = GetModel<TimeModel>();
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _guildModel = GetModel<GuildModel>();

    _backButton->InitButton();
    _hubButton->InitButton();
    _backButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnBackClicked}});
    _hubButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnHubClicked}});
    _hubButton->BadgeNotification().Init(_badgeNotificationModel);
    _tilePool->Init();

    // The stretched layout measures the row against this rectangle. Without it PlaceTileRow does
    // nothing, and the rest of the bar still works.
    titlePoolParentRect = TileRow().Parent();
    if (!titlePoolParentRect) {
        LiveLogger::LogError("The header's tile pool has no rectangle for a parent: its tiles stay where they are");
    }
    // Read before the first layout can move the row. Every status except HIDDEN_STRETCHED brings
    // the row back to this x.
    defaultCurrenciesX = TileRow().AnchoredPosition().x;

    // The bar is hidden before the first layout, so that PlaceTileRow puts the row in place at
    // once instead of starting a slide.
    _root->SetActive(false);
    UpdateButtons(HeaderButtonStatus::HIDDEN);

    _playerProgressionModel->objectiveCompleted.Bind({this, &Self::OnObjectiveCompleted});
    _playerProgressionModel->soldierUnlocked.Bind({this, &Self::OnSoldierUnlocked});
    _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantitiesChanged});
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::OnCeremonyEnded});
    _eventModel->eventEnergyRefreshed.Bind({this, &Self::EventEnergyRefreshed});
    _storeModel->offersUpdated.Bind({this, &Self::OnStoreUpdated});

    GameAccessor::Execute(RegisterHeaderViewCommand{.view = this});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The current state was entered before this view listened for changes, so it is applied by
    // hand once.
    ConstrainHeaderButtons(StateMachine().CurrentState().Get());
}

void HeaderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(UnregisterHeaderViewCommand());
    StateMachine().onStateChanged.RemoveAll(this);
    // Set only while this view listens to the sub-states of the current state, so there is nothing
    // to remove when it is empty.
    if (_subStateOwner) {
        _subStateOwner->subStateChanged.RemoveAll(this);
    }
    // The models are fetched in OnCustomTesselReady, so each is tested in case the view goes
    // before it was ready.
    if (_playerProgressionModel) {
        _playerProgressionModel->objectiveCompleted.UnbindAll(this);
        _playerProgressionModel->soldierUnlocked.UnbindAll(this);
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
        _playerSessionModel->soldierCeremonyCleared.Dispose();
    }
    if (_eventModel) {
        _eventModel->eventEnergyRefreshed.UnbindAll(this);
    }
    if (_storeModel) {
        _storeModel->offersUpdated.UnbindAll(this);
    }
    if (_timeModel) {
        // The clock is bound only while an event's countdown may be on show, so the binding may or
        // may not be there at this point.
        _timeModel->clockTicked.UnbindAll(this);
    }
}

/// The current sub-state, when the current state has one.
const BaseStateController* HeaderView::CurrentState() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (state && state->HasSubStates()) {
        // A state that has sub-states may have none active at the moment, and then the outer state
        // answers. The result is null only when there is no current state, and callers have to
        // test for that.
        if (const BaseStateController* subState = state->SubStateMachine()->CurrentState().Get()) {
            return subState;
        }
    }
    return state.Get();
}

bool HeaderView::HaveObjectiveToClaim() const
{
    return IsThereObjectiveToClaim(*_playerProgressionModel, *_objectivesConfigModel, *_dateModel, *_objectiveModel);
}

void HeaderView::UpdateButtons(HeaderButtonStatus status)
{
    // Worked out before the early return below, because an objective to claim has to reach the
    // badge even when the layout stays the same.
    const bool haveObjectiveToClaim = HaveObjectiveToClaim();
    if (status == HeaderButtonStatus::NEED_REFRESH) {
        // As an argument, NEED_REFRESH asks for the present layout again rather than for a new
        // one.
        status = buttonStatus;
    }
    // The same layout with nothing to claim needs no work. ConstrainHeaderButtons counts on this
    // comparison: by storing NEED_REFRESH it makes the next real status differ, so that the
    // buttons it hid are drawn again.
    if (!haveObjectiveToClaim && status == buttonStatus) {
        return;
    }
    buttonStatus = status;
    switch (status) {
    case HeaderButtonStatus::DEFAULT:
        ShowDefaultLayout(haveObjectiveToClaim);
        break;
    case HeaderButtonStatus::DEFAULT_UNLESS_PVP: {
        const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
        // Before a battle context exists, the deployment model's own mode tells whether this is a
        // PvP battle.
        const bool isPvp = context ? context->IsPvp() : _teamDeploymentModel->IsPvpMode();
        if (isPvp) {
            _backButton->Owner().SetActive(false);
            _hubButton->Owner().SetActive(false);
        } else {
            ShowDefaultLayout(haveObjectiveToClaim);
        }
        break;
    }
    case HeaderButtonStatus::HUB:
        _backButton->Owner().SetActive(false);
        // In this layout the hub button carries the settings icon. OnHubClicked reads buttonStatus
        // to tell the two uses apart, so the icon and the status have to change together.
        ShowButton(*_hubButton, _settingsIcon);
        _hubButton->BadgeNotification().Display(false);
        break;
    case HeaderButtonStatus::ONLY_HUB_BUTTON:
        _backButton->Owner().SetActive(false);
        ShowButton(*_hubButton, _hubIcon);
        ShowHubBadge(haveObjectiveToClaim);
        break;
    case HeaderButtonStatus::HIDDEN:
    // The two hidden layouts treat the buttons alike and differ only in where TileRowX puts the
    // row.
    case HeaderButtonStatus::HIDDEN_STRETCHED:
        _backButton->Owner().SetActive(false);
        _hubButton->Owner().SetActive(false);
        break;
    // Reached only when the stored status is itself NEED_REFRESH and there is an objective to
    // claim. The buttons stay as they are and only the row is placed.
    case HeaderButtonStatus::NEED_REFRESH:
        break;
    }
    PlaceTileRow(status);
}

/// Nobody sees a move while the bar is hidden, so there the row jumps; a slide that is under way gives way to the new
/// one from where it has got to.
void HeaderView::PlaceTileRow(HeaderButtonStatus status)
{
    if (!titlePoolParentRect) {
        return;
    }
    SceneObject& row = TileRow().Owner();
    // The running slide is stopped before the position is read, so that the x read below is the
    // one the new slide really starts from.
    Tweens::Stop(row);
    const float from = TileRow().AnchoredPosition().x;
    const float to = TileRowX(status);
    if (!_root->IsActiveInHierarchy()) {
        SetTileRowX(to);
        return;
    }
    // The row already stands where it should, so no slide is started just to stay in place.
    if (from == to) {
        return;
    }
    Tweens::Start(row, {.from = from,
                        .to = to,
                        .duration = TILE_ROW_SLIDE_DURATION,
                        .ease = Ease::OUT_CUBIC,
                        .onUpdate = {this, &Self::SetTileRowX}});
}

/// The row's x from its anchor. With the buttons hidden and the bar stretched, the row's pivot goes to the right end of
/// its parent, which lies the parent's width times one less its pivot to the right of the parent's pivot. A row that is
/// anchored there, as the bar's is, stays there when the screen changes shape.
float HeaderView::TileRowX(HeaderButtonStatus status) const
{
    if (status != HeaderButtonStatus::HIDDEN_STRETCHED) {
        return defaultCurrenciesX;
    }
    // With a parent 1000 wide and a pivot of 0.5 the right end lies at 500; with a pivot of 0 it
    // would lie at 1000.
    const float parentRight = titlePoolParentRect->Size().x * (1 - titlePoolParentRect->Pivot().x);
    const RectTransform& row = TileRow();
    // The local and the anchored x move together during a slide, so their difference is the
    // anchor's fixed place in the parent. A local x of 100 and an anchored x of -200 put the
    // anchor at 300, and for a right end of 500 the result is 200.
    const float anchorX = row.GetTransform().LocalPosition().x - row.AnchoredPosition().x;
    return parentRight - anchorX;
}

void HeaderView::SetTileRowX(float x)
{
    RectTransform& row = TileRow();
    // Only x belongs to the slide, so y is read back and kept.
    row.SetAnchoredPosition({x, row.AnchoredPosition().y});
}

RectTransform& HeaderView::TileRow() const
{
    return RectTransform::Of(_tilePool->Owner());
}

void HeaderView::ShowDefaultLayout(bool haveObjectiveToClaim)
{
    ShowButton(*_backButton, _backIcon);
    ShowButton(*_hubButton, _hubIcon);
    ShowHubBadge(haveObjectiveToClaim);
    // With an empty history there is nothing to go back to. The button was switched on above, so
    // this has to come after it.
    if (StateMachine().GetHistory().empty()) {
        _backButton->Owner().SetActive(false);
    }
}

void HeaderView::ShowButton(HB_StandardIconButton& button, const Ref<Sprite>& icon)
{
    button.Owner().SetActive(true);
    button.ChangeState(ButtonStateEnum::NORMAL);
    button.RefreshIcon(icon, CustomColorHelper::PUR_WHITE);
}

void HeaderView::ShowHubBadge(bool haveObjectiveToClaim)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    // On the objectives screen itself the badge would point the player to where they already are.
    const bool isOnObjectives = state && state->Is<ObjectiveState>();
    _hubButton->BadgeNotification().Display(haveObjectiveToClaim && !isOnObjectives);
}

void HeaderView::UpdateCurrencies(const std::vector<uint32_t>& currencyIDs)
{
    // The list is drawn first as it was given. RefreshCurrencyTiles then replaces it in the states
    // that have rules of their own, and in any other state, or with none, this first drawing
    // stands.
    DisplayCurrencyTiles(currencyIDs, true);
    RefreshCurrencyTiles(CurrentState(), currencyIDs);
}

void HeaderView::UpdateMotionCurrencies(uint32_t id, float delta, const std::vector<uint32_t>& currencyIDs)
{
    // The tiles are redrawn before the lookup, because each redraw clears the map and fills it
    // with the tiles now in use.
    RefreshCurrencyTiles(CurrentState(), currencyIDs);
    const Handle<HeaderCurrencyWidget>* tile = currencyIdToWidget.Find(id);
    // Find gives null for an id that has no tile, and the handle it points to may be empty as
    // well, so both are tested.
    if (tile && *tile) {
        const Handle<Graphic> source = _playerSessionModel->lastCurrencySource.Get();
        // The quantity is taken to include the gain already. With 50 now and a delta of 20 the
        // tile counts from 30 to 50; a fraction in the delta is cut off.
        const int current = _playerProgressionModel->GetItemQuantity(id);
        (*tile)->PlayMotion(source, current, static_cast<int>(delta));
    }
}

void HeaderView::RefreshCurrencyTiles(const BaseStateController* state, const std::vector<uint32_t>& currencyItemIds)
{
    if (!state) {
        return;
    }
    // The first branch that matches decides. A state that matches none keeps the tiles that are
    // already there.
    if (DrawsItsOwnCurrencies(*state)) {
        DisplayCurrencyTiles(currencyItemIds, true);
    } else if (state->Is<StoreState>()) {
        // In the store the same tiles are shown without a plus and without taps, since a tap on a
        // currency would lead to the store.
        DisplayCurrencyTiles(currencyItemIds, false);
    } else if (IsAny<EventMissionChoiceState, DailyMissionChoiceState>(*state)) {
        // These states ignore the list they are given: their tiles come from the current event
        // alone.
        RefreshEventCurrencyTiles();
    } else if (IsAny<GuildEnlistmentCollectionState, GPVPEnlistmentState, GuildEnlistementMissionChoiceState,
                     PickTeamSubState>(*state)) {
        const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
        // The same screens serve other modes too, and only an enlistment battle swaps the list for
        // the guild's own counts.
        if (context && context->mode == GameMode::GUILD_ENLIST) {
            DisplayGuildEnlistmentTiles(state->Is<GPVPEnlistmentState>());
        } else {
            DisplayCurrencyTiles(currencyItemIds, true);
        }
    } else if (state->Is<GuildWarChoiceState>()) {
        DisplayWarLivesTile();
    } else if (IsAny<SoldierCollectionState, PlayerProfileState>(*state)) {
        HideTiles();
    }
}

void HeaderView::HideTiles()
{
    currencyIdToWidget.Clear();
    // The argument is the number of tiles that this redraw used, so 0 leaves none on show.
    _tilePool->EndOfRefresh(0);
}

/// A count of the guild war that no item holds, such as the lives left: its tile cannot be tapped.
void HeaderView::DisplayGuildTile(int index, const Ref<Sprite>& icon, int amount, int cap)
{
    HeaderCurrencyWidget& tile = _tilePool->GetTile(index);
    tile.Init();
    // The id must not be 0, which SetTile ignores. With neither a fill sprite nor a countdown the
    // tile takes the plain look.
    tile.SetTile({.id = GUILD_COUNT_TILE_ID, .icon = icon, .amount = amount, .cap = cap});
    // The tiles are pooled, so this one may still carry the tap bindings of a currency it showed
    // earlier.
    tile.onButtonNormalState().UnbindAll(this);
    tile.onButtonSelectedState().UnbindAll(this);
}

int HeaderView::GuildWarConstant(uint32_t constantId) const
{
    // A constant that the configuration lacks counts as 0, and a fraction is cut off.
    return static_cast<int>(_constantsConfigModel->constantsById.GetOr(constantId, 0.0f));
}

void HeaderView::DisplayWarLivesTile()
{
    // The guild's counts are never put back into the map, so changes of item quantities and clock
    // ticks pass their tiles by.
    currencyIdToWidget.Clear();
    const Ref<GuildPvpPlayerConfig>& player = _guildModel->playerInfo;
    // A spectator has no lives of their own to show, so the row is emptied.
    if (_guildModel->isSpectator) {
        _tilePool->EndOfRefresh(0);
        return;
    }
    const int lives = GuildWarConstant(ConstantsIdHelper::GPVP_WAR_LIVES);
    // Without player information nothing counts as lost and the tile shows all lives. With 3 lives
    // and 1 lost it shows 2 of 3.
    const int lost = player ? player->warLost : 0;
    DisplayGuildTile(0, Assets().Load<Sprite>(PathHelper::GUILD_WAR_TRIES_ICON_PATH), lives - lost, lives);
    _tilePool->EndOfRefresh(1);
}

void HeaderView::DisplayGuildEnlistmentTiles(bool withAssignmentPasses)
{
    currencyIdToWidget.Clear();
    int index = 0;
    if (!_guildModel->isSpectator) {
        const int attempts = GuildWarConstant(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS);
        // As with the war lives, a missing player record means that no attempt has been spent yet.
        const int spent = _guildModel->playerInfo ? _guildModel->playerInfo->enlistmentAttempts : 0;
        DisplayGuildTile(index++, Assets().Load<Sprite>(PathHelper::GUILD_ENLISTMENT_ICON_PATH), attempts - spent,
                         attempts);
        if (withAssignmentPasses) {
            const Ref<ItemConfig> pass = _itemsConfigModel->itemsById.GetOr(ASSIGNMENT_PASS, nullptr);
            // A pass that is missing from the configuration still gets its tile, only without an
            // icon. NO_CAP hides the cap text, since passes are shown as a bare count.
            DisplayGuildTile(index++, pass ? Assets().Load<Sprite>(pass->iconPath) : nullptr,
                             _playerProgressionModel->GetItemQuantity(ASSIGNMENT_PASS), CurrencyWidget::NO_CAP);
        }
    }
    // A spectator ends with 0 tiles, a player with 1, or with 2 when the passes are shown.
    _tilePool->EndOfRefresh(index);
}

void HeaderView::DisplayCurrencyTiles(const std::vector<uint32_t>& currencyItemIds, bool overrideIsRefillable)
{
    currencyIdToWidget.Clear();
    int index = 0;
    for (const uint32_t id : currencyItemIds) {
        // A state may name a currency that this game's configuration does not have: it gets no tile, rather than an
        // empty one.
        if (currencyIdToWidget.Contains(id) || (!IsEnergy(id) && !_itemsConfigModel->itemsById.Contains(id))) {
            continue;
        }
        HeaderCurrencyWidget& tile = _tilePool->GetTile(index);
        // The index moves on only for an id that gets a tile, so a skipped one leaves no gap in
        // the row.
        ++index;
        currencyIdToWidget.Add(id, &tile);
        tile.Init();

        HeaderCurrencyWidget::Content content{.id = id};
        if (IsEnergy(id)) {
            // The energy's pictures share one path and differ in their suffix. For an event's
            // energy this call also starts listening to the clock.
            const std::string base = EnergyIconPath(id);
            content.icon = Assets().Load<Sprite>(base + "Background");
            // The fill is the path without a suffix. Setting it is what makes SetTile choose the
            // energy look.
            content.iconFill = Assets().Load<Sprite>(base);
            content.iconFillBackground = Assets().Load<Sprite>(base + "FillBackground");
            content.iconLightBack = Assets().Load<Sprite>(base + "FXCharge");
            content.iconFillBackgroundLight = Assets().Load<Sprite>(base + "FXFull");
        } else if (const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(id, nullptr)) {
            content.icon = Assets().Load<Sprite>(item->iconPath);
        }
        content.amount = _playerProgressionModel->GetItemQuantity(id);
        content.cap = ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, id);
        // Both the caller and the item have to agree before a tile answers to taps.
        const bool isTappable = overrideIsRefillable && IsItemRefillable(id);
        // The plus asks for more than the tap does: an item whose cap is 0 can be tapped but shows
        // no plus.
        content.isItemRefillable = isTappable && content.cap != 0;
        tile.SetTile(content);

        // The old bindings go whether or not new ones follow. Otherwise a pooled tile would keep
        // the taps of its last currency, or report one tap twice.
        tile.onButtonNormalState().UnbindAll(this);
        tile.onButtonSelectedState().UnbindAll(this);
        if (isTappable) {
            tile.onButtonNormalState().Bind({this, &Self::OnClickCurrencyTiles});
            tile.onButtonSelectedState().Bind({this, &Self::OnClickCurrencyTiles});
        }
    }
    // The pool learns how many tiles this list needed, so those left over from a longer list do
    // not stay.
    _tilePool->EndOfRefresh(index);
}

void HeaderView::OnItemQuantitiesChanged(uint32_t itemId, float)
{
    // Quantities change for items that the header does not show, and those are ignored here. The
    // new amount is read from the model rather than from the event's second argument.
    const Handle<HeaderCurrencyWidget>* tile = currencyIdToWidget.Find(itemId);
    if (tile && *tile) {
        (*tile)->UpdateCurrencyAmount(_playerProgressionModel->GetItemQuantity(itemId),
                                      ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, itemId));
    }
}

void HeaderView::ApplicationStateChangedHandler(StateController* fromState, StateController& toState)
{
    // The countdown belongs to the state that is being left. A state that needs the tick asks for
    // it again.
    _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
    if (fromState && fromState->HasSubStates()) {
        fromState->subStateChanged.RemoveAll(this);
    }
    _subStateOwner = nullptr;
    // The sub-states of a battle are not followed, so the bar keeps what the battle state itself
    // gave it.
    if (toState.HasSubStates() && toState.IsNot<BattleState>()) {
        // Removing first leaves a single listener even when the same state is entered again.
        toState.subStateChanged.RemoveAll(this);
        toState.subStateChanged.Add({this, &Self::SubStateChangedHandler});
        // Remembered so that OnCustomDestroy can stop listening to the sub-states.
        _subStateOwner = &toState;
    }
    ConstrainHeaderButtons(&toState);
    // The header service draws the new state's tiles before this handler runs: the countdown that they started must
    // keep its tick.
    if (IsAny<EventMissionChoiceState, DailyMissionChoiceState>(toState)) {
        ListenToClock();
    }
}

void HeaderView::SubStateChangedHandler(SubStateController*, SubStateController& toState)
{
    // A sub-state only decides whether the bar shows and which buttons are held back. The map and
    // the clock binding stay untouched.
    ConstrainHeaderButtons(&toState);
}

void HeaderView::ConstrainHeaderButtons(const BaseStateController* state)
{
    // TryGetHeaderButtons says no for a state that has no header, and then the whole bar is
    // hidden.
    if (!state || !TryGetHeaderButtons(*state)) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    // The head of the history is the type of the state that was left last, and the rules below
    // depend on that path and not on the new state alone.
    const TypeInfo* previous = StateMachine().PeekHistoryHead();
    if (previous == &TypeOf<TeamDeploymentState>()) {
        if (state->Is<SoldierSheetState>()) {
            // A soldier's sheet that is opened from the team deployment offers no way to the hub,
            // so the player can only go back.
            _hubButton->Owner().SetActive(false);
            // This is no layout but a mark: the next UpdateButtons finds its status different from
            // the stored one and draws the buttons again instead of returning early.
            buttonStatus = HeaderButtonStatus::NEED_REFRESH;
        } else if (state->Is<TeamDeploymentState>()) {
            // Gives back the hub button that the soldier's sheet had hidden.
            _hubButton->Owner().SetActive(true);
        }
        return;
    }
    // Looks one step further back: the last state was a soldier's sheet, and the one that
    // PeekState gives for it is the team deployment. The hub button stays hidden along this path
    // as well.
    if (previous == &TypeOf<SoldierSheetState>() &&
        StateMachine().PeekState(*previous) == &TypeOf<TeamDeploymentState>()) {
        _hubButton->Owner().SetActive(false);
        buttonStatus = HeaderButtonStatus::NEED_REFRESH;
    }
}

void HeaderView::OnObjectiveCompleted()
{
    ConstrainHeaderButtons(CurrentState());
}

void HeaderView::OnSoldierUnlocked(uint32_t)
{
    // The bar makes room for the unlocking. OnCeremonyEnded brings it back by applying the current
    // state's rules again.
    _root->SetActive(false);
}

void HeaderView::OnCeremonyEnded(SoldierUpgradeType, bool)
{
    ConstrainHeaderButtons(CurrentState());
}

void HeaderView::OnClickCurrencyTiles(uint32_t currencyItemId)
{
    switch (currencyItemId) {
    case EVENT_ENERGY__RAID:
    case EVENT_ENERGY__CAMPAIGN:
    case ARENA_ENERGY:
    case CAMPAIGN_ENERGY:
        // All energies share one way to refill: a popup over the present screen, which looks for a
        // store offer that holds this energy.
        DisplayPopup(currencyItemId);
        break;
    case EVENT_ATTEMPT_REFRESH:
        OfferEventAttempts();
        break;
    case RAID_TOKENS:
        stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(RAID_TOKENS)});
        break;
    case CASH:
    case GOLD:
        // The category is changed only after the store's state is saved, so that the player's own
        // choice can be put back later.
        SaveStoreStateAndUpdateCategory(StoreCategoryIdHelper::CURRENCY_ID);
        GoToStore();
        break;
    default:
        _storeModel->SetCurrentStoreCategoryId(StoreCategoryIdHelper::BUNDLES_ID);
        GoToStore();
        break;
    }
}

void HeaderView::SaveStoreStateAndUpdateCategory(const std::string& targetCategory)
{
    // Only the first tap of a quick purchase saves. A second save would overwrite the player's own
    // store state with the one that the first tap had set up.
    if (!isPlayerInCurrencyPurchaseQuickFlow) {
        isPlayerInCurrencyPurchaseQuickFlow = true;
        _storeModel->SaveStoreState();
    }
    _storeModel->ModifyCurrentCategory(targetCategory, false);
}

/// A currency that no resources offer holds costs one request for the store's offers, and shows no popup.
void HeaderView::DisplayPopup(uint32_t currencyItemId)
{
    if (ShowCurrencyPopup(currencyItemId)) {
        return;
    }
    // Noted before the request goes out, so that the id is already there when OnStoreUpdated runs.
    // 0 means that no currency is waiting.
    currencyWaitingForPopupDisplay = currencyItemId;
    Dispatch(New<StoreEvent>(StoreEvent::GET_STORE_INFO));
}

bool HeaderView::ShowCurrencyPopup(uint32_t currencyItemId)
{
    const std::vector<Ref<StoreOffer>>* offers =
        _storeModel->offersByCategory.Find(StoreCategoryIdHelper::RESOURCES_ID);
    // The offers are copied into the cache, so the loop below does not walk the model's own list.
    // A missing category counts as an empty one.
    offersCache = offers ? *offers : std::vector<Ref<StoreOffer>>();
    // The store's state is saved before SetCurrentStoreOffer can change it, and only once per
    // quick purchase.
    if (!isPlayerInCurrencyPurchaseQuickFlow) {
        isPlayerInCurrencyPurchaseQuickFlow = true;
        _storeModel->SaveStoreState();
    }
    for (const Ref<StoreOffer>& offer : offersCache) {
        // The first offer that holds the currency wins, directly or through the loot tables that
        // are passed along.
        if (offer->HasItem(currencyItemId, *_lootTablesModel)) {
            _storeModel->SetCurrentStoreOffer(offer);
            MissingScreenGuard::TryOpenPopup("StoreCurrencyPopup");
            return true;
        }
    }
    // Tells DisplayPopup to ask for the store's offers. OnStoreUpdated ignores the answer, which
    // is what ends the search after one request.
    return false;
}

/// Looks again for the offer of the currency that waited, without asking for the offers a second time.
void HeaderView::OnStoreUpdated()
{
    // The id is taken and cleared in one step, so later updates of the store do not open the popup
    // again.
    if (const uint32_t currency = std::exchange(currencyWaitingForPopupDisplay, 0)) {
        ShowCurrencyPopup(currency);
    }
}

void HeaderView::OfferEventAttempts()
{
    const Ref<EventConfig> event = CurrentEvent();
    // Attempts are sold for the current event only, so without one the tap does nothing.
    if (!event) {
        return;
    }
    const int startEnergy = event->GetStartEnergy(*_itemsConfigModel, *_playerProgressionModel);
    auto context = New<AttemptBuyContext>(AttemptBuyContext::NO_ID, static_cast<int>(event->eventId),
                                          Price{EVENT_ATTEMPT_REFRESH, startEnergy},
                                          event->GetEnergyCount(*_playerProgressionModel));
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

Ref<EventConfig> HeaderView::CurrentEvent() const
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // The event is null without a battle context, without an event id in it, or when the model
    // does not know that id. Callers have to test for all three at once.
    return context && context->eventId ? _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr) : nullptr;
}

/// The campaign's and the arena's energies, and in an event the event's own.
bool HeaderView::IsEnergy(uint32_t id) const
{
    if (id == ARENA_ENERGY || id == CAMPAIGN_ENERGY) {
        return true;
    }
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const GameMode mode = context ? context->mode : _teamDeploymentModel->CurrentGameMode();
    const Ref<EventConfig> event = CurrentEvent();
    // Without a battle context there is no current event, so only the two fixed energies above
    // count then.
    return mode == GameMode::EVENT && event && id == event->GetEnergyItemId();
}

/// An event's energy takes the event's icon, and its refill's countdown runs with the clock.
std::string HeaderView::EnergyIconPath(uint32_t id)
{
    if (id == ARENA_ENERGY) {
        return ENERGY_ICON_PVP;
    }
    if (id == CAMPAIGN_ENERGY) {
        return ENERGY_ICON_PVE;
    }
    std::string path;
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Outside an event the path stays empty and the clock is left alone.
    if (context && context->mode == GameMode::EVENT) {
        if (const Ref<EventConfig> event = CurrentEvent()) {
            path = event->GetEnergyIconPath(*_itemsConfigModel);
        }
        ListenToClock();
    }
    return path;
}

void HeaderView::ListenToClock()
{
    // Unbinding first keeps one binding, since several redraws may ask for the tick while it is
    // already running.
    _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
    _timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
}

/// "+1 in 42m 10s", or empty while no refill is under way.
std::string HeaderView::EventRefreshText(const EventConfig& event) const
{
    // Energy that does not refill by itself has no countdown, and the empty text hides it on the
    // tile.
    if (!event.HasRefreshRate(*_itemsConfigModel)) {
        return {};
    }
    const std::string remaining = event.GetNextRefreshTimeRemaining(*_timeModel, *_itemsConfigModel);
    if (remaining.empty()) {
        return {};
    }
    // The sentence comes from the localization, and only its two placeholders are filled here. A
    // translation can therefore put the number and the time in any order.
    const std::string text = "ENERGY_REFRESH_TIMER_SHORT"_key.Replace(
        "{:Number}", std::to_string(event.GetRefreshEnergy(*_itemsConfigModel)));
    return Strings::Replace(text, "{:Timer}", remaining);
}

/// The currency of the event's gacha, then the event's attempts, which may be bought once they are spent.
void HeaderView::RefreshEventCurrencyTiles()
{
    currencyIdToWidget.Clear();
    const Ref<EventConfig> event = CurrentEvent();
    if (!event) {
        return;
    }
    int index = 0;
    // An event without a gacha has no offer to look for.
    const Ref<StoreOffer> offer = event->gacha != 0 ? _storeModel->FindOfferByReference(event->gacha) : nullptr;
    if (offer) {
        const uint32_t currency = offer->currencyType;
        // The cap is left at NO_CAP by default, so this tile shows the amount alone.
        HeaderCurrencyWidget::Content content{.id = currency,
                                              .amount = _playerProgressionModel->GetItemQuantity(currency)};
        if (const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(currency, nullptr)) {
            content.icon = Assets().Load<Sprite>(item->iconPath);
        } else {
            // The tile is still drawn for an unknown item, with its amount but no icon.
            LiveLogger::LogError(fmt::format("Unknow item id {0} in items model", currency));
        }
        HeaderCurrencyWidget& tile = _tilePool->GetTile(index++);
        tile.Init();
        tile.SetTile(content);
        tile.onButtonNormalState().UnbindAll(this);
        tile.onButtonSelectedState().UnbindAll(this);
        currencyIdToWidget.Add(currency, &tile);
    } else if (event->gacha != 0) {
        LiveLogger::LogWarning(fmt::format("Can't find offer with sale reference : {0}", event->gacha));
    }

    const int startEnergy = event->GetStartEnergy(*_itemsConfigModel, *_playerProgressionModel);
    // A free event costs no attempts, and a start of 0 leaves nothing to count, so neither gets
    // this tile.
    if (event->payEnergy != EventEnergyCost::FREE && startEnergy != 0) {
        const int count = event->GetEnergyCount(*_playerProgressionModel);
        // With 3 of 5 attempts the countdown is shown. At 5 of 5 the text is empty and the tile
        // hides it.
        const std::string timer = count < startEnergy ? EventRefreshText(*event) : std::string();
        if (!timer.empty()) {
            ListenToClock();
        }
        // More can be had only once everything is spent and the event names a price: 0 of 5 shows
        // the plus and takes taps, 1 of 5 does neither.
        const bool isTappable = count == 0 && event->energyPrice.has_value();
        // The transparent sprite stands in for all the gauge's pictures. It makes SetTile choose
        // the energy look, which has the countdown, without drawing a gauge around the event's
        // icon.
        const Ref<Sprite> transparent = Assets().Load<Sprite>(PathHelper::PIXEL_TRANSPARENT_FULL_PATH);
        const uint32_t energyId = event->GetEnergyItemId();
        HeaderCurrencyWidget& tile = _tilePool->GetTile(index++);
        tile.Init();
        tile.SetTile({.id = energyId,
                      .icon = Assets().Load<Sprite>(event->GetEnergyIconPath(*_itemsConfigModel)),
                      .amount = count,
                      .isItemRefillable = isTappable,
                      .cap = startEnergy,
                      .refreshTimer = timer,
                      .iconFill = transparent,
                      .iconFillBackground = transparent,
                      .iconLightBack = transparent,
                      .iconFillBackgroundLight = transparent});
        tile.onButtonNormalState().UnbindAll(this);
        tile.onButtonSelectedState().UnbindAll(this);
        if (isTappable) {
            tile.onButtonNormalState().Bind({this, &Self::OnClickCurrencyTiles});
            tile.onButtonSelectedState().Bind({this, &Self::OnClickCurrencyTiles});
        }
        // Entered under the energy's id, so that RefreshTimer and OnItemQuantitiesChanged find
        // this tile.
        currencyIdToWidget.Add(energyId, &tile);
    }
    _tilePool->EndOfRefresh(index);
}

void HeaderView::RefreshTimer()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const Ref<EventConfig> event = CurrentEvent();
    // A tick may arrive when the battle context has already moved on from the event, and then it
    // changes nothing.
    if (!context || context->mode != GameMode::EVENT || !event) {
        return;
    }
    const int startEnergy = event->GetStartEnergy(*_itemsConfigModel, *_playerProgressionModel);
    const bool isRefilling = event->GetEnergyCount(*_playerProgressionModel) < startEnergy;
    // Once the energy is full the text is empty, and sending it on hides the countdown that was
    // running.
    const std::string text = isRefilling ? EventRefreshText(*event) : std::string();
    for (const auto& [id, tile] : currencyIdToWidget) {
        if (tile) {
            // Every mapped tile gets the text, and a tile that has never shown an energy ignores
            // it, so the loop need not know which one counts down.
            tile->RefreshTimer(text);
        }
    }
}

/// The event's tiles are drawn again rather than only counted, so that spent attempts show the way to more.
void HeaderView::EventEnergyRefreshed(uint32_t eventId)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    // On any other screen the event's tiles are not on show, and drawing them would replace that
    // screen's own.
    if (!state || !IsAny<EventMissionChoiceState, DailyMissionChoiceState>(*state)) {
        return;
    }
    ConstrainHeaderButtons(state.Get());
    const Ref<EventConfig> current = CurrentEvent();
    // The signal names the event that was refilled, and only the current one is on the bar.
    if (current && current->eventId == eventId) {
        RefreshEventCurrencyTiles();
    }
}

void HeaderView::RestoreStoreState()
{
    if (isPlayerInCurrencyPurchaseQuickFlow) {
        // Clearing the flag makes the restore happen once per save, and lets the next quick
        // purchase save again.
        isPlayerInCurrencyPurchaseQuickFlow = false;
        _storeModel->RestoreSavedStoreState();
    }
}

void HeaderView::GoToStore()
{
    // An upgrade ceremony has to be ended before the screen changes, so the way to the store waits
    // for it.
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        SkipCeremonyThen(&Self::GoToStoreAfterCeremony);
        return;
    }
    stateProxyService->ChangeState<StoreState>();
}

void HeaderView::OnBackClicked(int)
{
    // In the hub's layout there is no back button, and a late tap on it is ignored.
    if (buttonStatus != HeaderButtonStatus::HUB) {
        GameAccessor::Dispatch(BackActionCommand());
    }
}

void HeaderView::OnHubClicked(int)
{
    // The cases are tested in order and each returns, so one press does one thing: the settings
    // come first, then whatever sequence is playing, and the plain way to the hub last.
    if (buttonStatus == HeaderButtonStatus::HUB) {
        StateMachine().ChangeState<SettingsState>();
        return;
    }
    if (_playerSessionModel->isChapterEndCinematic) {
        // The flag is cleared before the trigger runs, so the next press goes past this case.
        _playerSessionModel->isChapterEndCinematic = false;
        _playerSessionModel->chapterEndCinematicTrigger.Execute();
        return;
    }
    if (_playerSessionModel->isLevelingUp) {
        _playerSessionModel->isLevelingUp = false;
        StateMachine().SetState<PlayerLevelUpState>();
        return;
    }
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        // The player is leaving any quick purchase, so the store's state is put back at once
        // rather than after the ceremony.
        RestoreStoreState();
        SkipCeremonyThen(&Self::GoToHubAfterCeremony);
        return;
    }
    // Measured only on the direct way to the hub, so the time to end a ceremony is not part of it.
    kpiTrackingService->StartMeasuring(TrackingHelper::LOADING_TIMES_BACK_TO_HUB);
    RestoreStoreState();
    GoToHub();
}

void HeaderView::GoToHub()
{
    stateProxyService->SetState(TypeOf<HUBState>(), false);
}

void HeaderView::SkipCeremonyThen(void (HeaderView::*continuation)(bool))
{
    // Drops a continuation that was waiting already, so that only the last button pressed decides
    // where the ceremony leads.
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    _playerSessionModel->soldierCeremonyCleared.Bind({this, continuation});
    // Comes after the binding, so that the continuation is in place even if stopping the sequence
    // clears the ceremony at once.
    _playerSessionModel->StopMotionSequence(true);
}

void HeaderView::GoToHubAfterCeremony(bool)
{
    // The continuation serves one time. If it stayed bound, the end of the next ceremony would
    // send the player to the hub too.
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    GoToHub();
}

void HeaderView::GoToStoreAfterCeremony(bool)
{
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    // Changes the state directly instead of through GoToStore, which would test again for the
    // ceremony that has just been cleared.
    stateProxyService->ChangeState<StoreState>();
}

} // namespace Halberd
