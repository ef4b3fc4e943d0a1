/*
 * Shows a war's battles as selectable tiles and refreshes the details and fight button for the
 * selected one. Initialize fetches the models and registers the button's states, then builds the
 * tiles and draws everything. Selecting a tile changes _selectedTileIndex and runs RefreshAll,
 * from which the tiles, the details and the button all follow. The player's progress and lost
 * lives come from the guild model's playerInfo, whose absence counts as no battle fought and no
 * life lost. Spectators can look at battles but not start one.
 */
#include "game/ui/guild-war/GuildWarBattleInfoPopup.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameParts.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"

namespace Halberd {

namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;

/// Between the sub-title's label and the battle's points, in every language.
constexpr char POINTS_SEPARATOR[] = " : ";

std::string BattleLabel(int battleIndex)
{
    // Indexes start at 0 and labels at 1, so index 0 is shown as battle 1.
    return "WAR_BATTLE_LABEL"_key.ToUpperReplace("{:Quantity}", std::to_string(battleIndex + 1));
}

} // namespace

void GuildWarBattleInfoPopup::Describe(TypeBuilder<GuildWarBattleInfoPopup>& type)
{
    type.Field("currency", &Self::_currency).Required();
    type.Field("tileScrollRect", &Self::_tileScrollRect).Required();
    type.Field("marginBetweenTiles", &Self::_marginBetweenTiles).Required();
    type.Field("battleTile", &Self::_battleTile).Required();
    type.Field("orderTiles", &Self::_orderTiles).Required();
    type.Field("hiddenOrderIcon", &Self::_hiddenOrderIcon).Required();
    type.Field("battleTitle", &Self::_battleTitle).Required();
    type.Field("battleSubTitle", &Self::_battleSubTitle).Required();
    type.Field("battleDescription", &Self::_battleDescription).Required();
    type.Field("battleButton", &Self::_battleButton).Required();
}

void GuildWarBattleInfoPopup::Initialize()
{
    // The models come first because each refresh below dereferences them.
    _guildModel = GetTesselModel<GuildModel>(this);
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _ordersConfigModel = GetModel<OrdersConfigModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    const ReadableText fight = "FIGHT"_key.GetReadable(true);
    _battleButton->InitButton();
    _battleButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                            {.callback = {this, &Self::OnBattleButtonClicked}, .title = fight});
    // The locked state has a callback too, so that a press can tell the player why the battle
    // cannot be started.
    _battleButton->SetState(ButtonStateEnum::LOCK,
                            {.callback = {this, &Self::OnBattleButtonLockedClicked}, .title = fight});
    // Has to stay last: it picks one of the button states registered above.
    PopupOpenedHandler();
}

void GuildWarBattleInfoPopup::OnDestroy()
{
    for (const auto& [index, tile] : _battleTiles) {
        // A tile's handle may be empty by now, so it is tested before the unbind.
        if (tile) {
            tile->onSelected.Unbind({this, &Self::OnBattleSelected});
        }
    }
}

int GuildWarBattleInfoPopup::Constant(uint32_t id) const
{
    // The table's value is cut to a whole number. The id must exist in it, as At is used without a
    // fallback.
    return static_cast<int>(_constantModel->constantsById.At(id));
}

int GuildWarBattleInfoPopup::BattleCount() const
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // No war counts as no battles, so no tiles are built and RefreshBattle returns early.
    return war ? static_cast<int>(war->battles.size()) : 0;
}

void GuildWarBattleInfoPopup::PopupOpenedHandler()
{
    // Tiles are built when there are fewer than battles; otherwise the existing ones are just
    // redrawn.
    if (_battleTiles.Size() < BattleCount()) {
        InitPopup();
    }
    RefreshAll();
}

void GuildWarBattleInfoPopup::InitPopup()
{
    SceneObject& content = _tileScrollRect->content->Owner();
    for (int index = 0; index < BattleCount(); ++index) {
        SceneObject& object = Instantiate(*_battleTile, &content);
        // Sets the tile to its full size whatever scale it has after being placed under the
        // content.
        object.transform.SetLocalScale(Math::ONE);
        GPVPBattleTileWidget& tile = object.RequireComponent<GPVPBattleTileWidget>();
        // Keyed by battle index, the same number the tile receives in InitTile and RefreshAll uses
        // for its state.
        _battleTiles.Set(index, &tile);
        tile.onSelected.Bind({this, &Self::OnBattleSelected});
        tile.InitTile(index, BattleLabel(index));
    }
    RefreshCurrency();
}

void GuildWarBattleInfoPopup::RefreshCurrency()
{
    const GuildModel& guilds = *_guildModel;
    _currency->Owner().SetActive(!guilds.isSpectator);
    // Spectators have no lives of their own in this war, so the counter is hidden and left
    // unfilled.
    if (guilds.isSpectator) {
        return;
    }
    const int lives = Constant(ConstantsIdHelper::GPVP_WAR_LIVES);
    const int lost = guilds.playerInfo ? guilds.playerInfo->warLost : 0;
    // Lives left out of the total: with 3 lives and 1 lost, the tile gets 2 and 3.
    _currency->SetCurrencyTile(AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_WAR_TRIES_ICON_PATH),
                               lives - lost, lives);
}

/// Battles before the player's next one are fought; those after it wait their turn.
GPVPBattleTileWidget::STATE GuildWarBattleInfoPopup::GetTileState(int battleIndex) const
{
    using enum GPVPBattleTileWidget::STATE;
    const GuildModel& guilds = *_guildModel;
    // Decided before the progress is read, so a spectator sees each battle as locked, even the
    // first.
    if (guilds.isSpectator) {
        return LOCKED;
    }
    // The number of the next battle, counted from 0. With a value of 2, tiles 0 and 1 are
    // COMPLETED, 2 is NORMAL and 3 onwards are LOCKED.
    const int next = guilds.playerInfo ? guilds.playerInfo->battle : 0;
    if (battleIndex == next) {
        return NORMAL;
    }
    return battleIndex > next ? LOCKED : COMPLETED;
}

bool GuildWarBattleInfoPopup::CanPlayBattle(int battleIndex) const
{
    const GuildModel& guilds = *_guildModel;
    const Ref<GuildPvpWarConfig> war = guilds.OwnWar();
    const int lost = guilds.playerInfo ? guilds.playerInfo->warLost : 0;
    const int next = guilds.playerInfo ? guilds.playerInfo->battle : 0;
    // All conditions must hold together: a player who takes part, a life left, battles left, the
    // chosen tile being the next one, and a war in its WAR state. With 5 battles, a progress of 5
    // means all are fought, and 5 > 5 fails.
    return !guilds.isSpectator && Constant(ConstantsIdHelper::GPVP_WAR_LIVES) - lost > 0 &&
           Constant(ConstantsIdHelper::GPVP_WAR_BATTLES) > next &&
           GetTileState(battleIndex) == GPVPBattleTileWidget::STATE::NORMAL && war && war->state == GuildPvpState::WAR;
}

void GuildWarBattleInfoPopup::RefreshAll()
{
    // Each tile is redrawn, not just the chosen one, since the tile selected before has to lose
    // its highlight.
    for (const auto& [index, tile] : _battleTiles) {
        tile->SetTile(GetTileState(index), index == _selectedTileIndex);
    }
    // Sibling indexes start at 0, so 5 tiles take 0 to 4 and the margin moves to 5, behind them.
    _marginBetweenTiles->Owner().SetSiblingIndex(BattleCount());
    RefreshBattle();
    RefreshBattleButton();
}

/// The last of the battle's orders stay secret until it is fought.
void GuildWarBattleInfoPopup::RefreshBattle()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Guards the access to the battles below; when it returns, the texts and orders drawn earlier
    // stay.
    if (!war || _selectedTileIndex >= BattleCount()) {
        return;
    }
    const GuildPvpBattleConfig& battle = war->battles[_selectedTileIndex];
    _battleTitle->SetText(BattleLabel(_selectedTileIndex));
    _battleSubTitle->SetText("GUILD_PVP_POINTS_TAB"_key.Get() + POINTS_SEPARATOR + std::to_string(battle.pointsPerWin));
    _battleDescription->SetText("FEEDBACK_END_OF_SEASON_REWARD"_key.GetReadable());
    const std::vector<uint32_t> orderIds = battle.OrderIds();
    // With 5 orders and 2 hidden, 3 are shown: indexes 0 to 2 get their name and icon, the rest
    // the classified look. If more are hidden than exist, the number is negative and none is
    // shown.
    const int shown = static_cast<int>(orderIds.size()) - battle.ordersHidden;
    for (int index = 0; index < std::ssize(_orderTiles); ++index) {
        HB_SelectOrderButton& tile = *_orderTiles[index];
        // This method runs at each selection, but a button is to be initialised once.
        if (!tile.IsInitialized()) {
            tile.InitButton();
        }
        // The index test comes first, so orderIds is not read past its end when there are more
        // tiles than orders. An id without a config also ends up as classified.
        const Ref<OrderConfig> order =
            index < shown ? _ordersConfigModel->ordersById.GetOr(orderIds[index], nullptr) : nullptr;
        const std::string name = order ? Localization::Get(order->locName) : "CLASSIFIED"_key.ToUpper();
        // The state is given its new title before it is switched to, so that the switch shows this
        // battle's order.
        tile.SetState(ButtonStateEnum::NORMAL, {.title = name});
        tile.ChangeState(ButtonStateEnum::NORMAL);
        tile.RefreshIcon(order ? AssetBundlesHelper::LoadSpriteOrNone(order->spritePath) : _hiddenOrderIcon);
    }
}

void GuildWarBattleInfoPopup::RefreshBattleButton()
{
    const bool canPlay = CanPlayBattle(_selectedTileIndex) && !_guildModel->isSpectator;
    _battleButton->ChangeState(canPlay ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

void GuildWarBattleInfoPopup::OnBattleSelected(int selectedTileIndex)
{
    // Selecting the same tile again changes nothing and skips the redraw.
    if (selectedTileIndex != _selectedTileIndex) {
        _selectedTileIndex = selectedTileIndex;
        RefreshAll();
    }
}

void GuildWarBattleInfoPopup::OnBattleButtonClicked(int)
{
    // The selected index is not passed on. This callback belongs to CALL_TO_ACTION, which the
    // button has just when the selection is the player's next battle.
    Close();
    // The context is replaced before the deployment screen is opened, so that the screen does not
    // start from the previous battle's.
    GameAccessor::Dispatch(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::GUILD_PVP, 0)});
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::GUILD_PVP});
}

void GuildWarBattleInfoPopup::OnBattleButtonLockedClicked(int)
{
    std::string text;
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // The order of the tests matters: GetTileState reports LOCKED for spectators, so without this
    // first test they would be told that the mission is locked.
    if (_guildModel->isSpectator) {
        text = "FLOATING_TEXT_NOT_IN_SPECTATOR_MODE"_key.Get();
    } else if (!war || war->state != GuildPvpState::WAR) {
        text = "FLOATING_NOT_IN_WAR"_key.Get();
    } else {
        switch (GetTileState(_selectedTileIndex)) {
        // The chosen battle is the next one and the war is running, so what blocks it is the
        // player's own allowance, such as spent lives.
        case GPVPBattleTileWidget::STATE::NORMAL:
            text = "FLOATING_NOT_ENOUGH_REFRESH"_key.Get();
            break;
        case GPVPBattleTileWidget::STATE::COMPLETED:
            text = "FLOATING_MAXIMUM_ATTEMPTS"_key.Get();
            break;
        case GPVPBattleTileWidget::STATE::LOCKED:
            text = "FLOATING_LOCKED_MISSION"_key.Get();
            break;
        }
    }
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_battleButton->Owner(), .text = text, .duration = FLOATING_TEXT_SECONDS});
}

} // namespace Halberd
