/*
 * Asks the player to confirm unlocking a guild war assignment, showing its possible rewards and
 * its price in assignment passes. Initialize only fetches the models and starts PostInit, which
 * sets up the buttons at the end of the frame and then calls RefreshAll. RefreshAll finds the
 * assignment from the guild's current war and the battle context, and keeps it in
 * _assignmentConfig for the reward list and for Validate. The confirm button has two states with
 * the same title, and whether the player can afford the price decides which handler a press
 * reaches.
 */
#include "game/ui/guild-war/AssignementUnlockPopup.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/items/Price.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {
namespace {

// An item that isn't found gives an empty path, so the caller gets whatever the loader falls back
// to and needs no test of its own.
Ref<Sprite> IconOf(uint32_t itemId, const ItemsConfigModel& items, const GearsConfigModel& gears)
{
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, items, gears);
    return AssetBundlesHelper::LoadSpriteOrFallback(item ? item->iconPath : "");
}

} // namespace

void AssignementUnlockPopup::Describe(TypeBuilder<AssignementUnlockPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("itemTileTemplate", &Self::_itemTileTemplate).Required();
    type.Field("possibleRewardsLayout", &Self::_possibleRewardsLayout).Required();
    type.Field("confirmButton", &Self::_confirmButton).Required();
    type.Field("cancelButton", &Self::_cancelButton).Required();
    type.Field("currencyWidget", &Self::_currencyWidget).Required();
}

void AssignementUnlockPopup::Initialize()
{
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _guildModel = GetTesselModel<GuildModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    StartRoutine(PostInit());
}

// The button states have to be registered before RefreshAll, because RefreshButtons switches the
// confirm button to one of them.
Task<> AssignementUnlockPopup::PostInit()
{
    co_await EndOfFrame();
    const std::string& unlock = "UNLOCK_BUTTON"_key.ToUpper();
    _confirmButton->InitButton();
    // Both states look up to the same title but lead to different handlers: one unlocks, the other
    // starts the purchase flow for missing passes.
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::Validate}, .title = unlock});
    _confirmButton->SetState(ButtonStateEnum::NOT_ENOUGH,
                             {.callback = {this, &Self::ValidateNotEnough}, .title = unlock});
    _cancelButton->InitButton();
    _cancelButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &Self::Cancel}, .title = "CANCEL"_key.GetReadable(true)});
    _cancelButton->ChangeState(ButtonStateEnum::NORMAL);
    RefreshAll();
}

// The battle context's mission id is the key into the war's assignments. No war, no context or an
// unknown id all leave _assignmentConfig null, and the reward list, which dereferences it, is then
// never reached.
void AssignementUnlockPopup::RefreshAll()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    _assignmentConfig = war && context ? war->idToAssignments.GetOr(context->missionId, nullptr) : nullptr;
    if (!_assignmentConfig) {
        return;
    }
    const GuildPvpAssignmentTableConfig& table =
        _guildsConfigModel->assignmentTablesById.At(_assignmentConfig->tableRef);
    _title->SetText(Localization::GetReadable(table.title, true));
    _description->SetText("GUILD_ASSIGNMENT_CONFIRM_DESCRIPTION"_key.GetReadable(true));
    const uint32_t pass = ItemIdHelper::ASSIGNMENT_PASS;
    _currencyWidget->SetCurrencyTile(IconOf(pass, *_itemsModel, *_gearsModel),
                                     _playerProgressionModel->GetItemQuantity(pass), CurrencyWidget::NO_CAP);
    RefreshPossibleRewardList();
    RefreshButtons();
}

// Rebuilds the list from nothing, so the old tiles are destroyed and their handles cleared before
// new ones are added. Needs _assignmentConfig to be set.
void AssignementUnlockPopup::RefreshPossibleRewardList()
{
    for (const Handle<SceneObject>& tile : _possibleRewardsTiles) {
        // A tile may already have been destroyed elsewhere, hence the test.
        if (tile) {
            tile->Destroy();
        }
    }
    _possibleRewardsTiles.clear();
    std::vector<uint32_t> tableIds;
    // The reward tables of all the assignment's missions are merged in one call, so the popup
    // shows one list for the whole assignment rather than one per mission.
    for (const Ref<GuildPvpAssignmentMissionConfig>& mission : _assignmentConfig->missions) {
        tableIds.push_back(mission->rewardId);
    }
    for (const Ref<LootReward>& reward :
         LootTableHelper::MergeLootTables(tableIds, *_lootTablesModel, *_itemsModel, *_gearsModel)) {
        SceneObject& object = Instantiate(*_itemTileTemplate, _possibleRewardsLayout.Get());
        object.transform.SetLocalScale({1, 1, 1});
        // The handle is kept so that the next refresh can remove this tile.
        _possibleRewardsTiles.push_back(&object);
        ItemTileWidget& tile = object.RequireComponent<ItemTileWidget>();
        const Ref<Sprite> icon = IconOf(reward->itemId, *_itemsModel, *_gearsModel);
        // A fixed quantity shows one number and a varying one shows its range: 5 to 5 appears as
        // 5, while 2 to 6 passes both ends to the tile.
        if (reward->minQuantity == reward->maxQuantity) {
            tile.SetItemTile(icon, reward->maxQuantity, reward->itemId, ItemTileStyleEnum::NAKED, true);
        } else {
            tile.SetItemTile(icon, reward->minQuantity, reward->maxQuantity, reward->itemId,
                             ItemTileStyleEnum::QUANTITY_PROBA, CraftableItemStateEnum::NULL_STATE, true);
        }
    }
}

// Worked out anew on each call rather than stored, so the button and the purchase context take
// their price from the same rule.
int AssignementUnlockPopup::GetUnlockPrice() const
{
    return GuildHelper::GetAssignmentUnlockPrice(*_guildModel, *_guildsConfigModel);
}

// The state chosen here also picks the press handler, so call this again if the price or the
// number of passes held changes while the popup is open.
void AssignementUnlockPopup::RefreshButtons()
{
    const uint32_t pass = ItemIdHelper::ASSIGNMENT_PASS;
    const int price = GetUnlockPrice();
    _confirmButton->RefreshCurrency(IconOf(pass, *_itemsModel, *_gearsModel), price);
    const bool canAfford = _playerProgressionModel->CanAfford(pass, price);
    _confirmButton->ChangeState(canAfford ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NOT_ENOUGH);
}

// Closes whether or not there was an assignment to unlock, and doesn't wait for the outcome of the
// event.
void AssignementUnlockPopup::Validate(int)
{
    if (_assignmentConfig) {
        DispatchTessel(this, New<GuildPvpAssignmentEvent>(GuildPvpAssignmentEvent::UNLOCK_ASSIGNMENT,
                                                          _assignmentConfig->assignmentRef));
    }
    Close();
}

// Leaves the popup open. The buy context carries the full price and the passes held as separate
// values, not the difference: a price of 3 with 1 held is passed as 3 and 1.
void AssignementUnlockPopup::ValidateNotEnough(int)
{
    const uint32_t pass = ItemIdHelper::ASSIGNMENT_PASS;
    const BuyMessage message{&_confirmButton->Owner(), "NOT_ENOUGH_CURRENCY"_key.Get()};
    auto context =
        New<DefaultBuyContext>(Price(pass, GetUnlockPrice()), _playerProgressionModel->GetItemQuantity(pass), message);
    DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

void AssignementUnlockPopup::Cancel(int)
{
    Close();
}

} // namespace Halberd
