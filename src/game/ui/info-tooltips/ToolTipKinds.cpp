/*
 * Fills the widget of each kind of tooltip with texts from the configuration, the store and the
 * player's progress. A constructor calls Init, which instantiates the widget from a path of
 * ConfigHelper. PrepareToShow can then be called for one target after another: it runs the base
 * class's preparation, gathers the data and hands finished texts to the widget. Where an item or
 * soldier is not found, it returns without setting texts.
 */
#include "game/ui/info-tooltips/ToolTipKinds.h"

#include "base/text/Strings.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"
#include "game/ui/screens/soldiers/AbilitiesTooltipWidget.h"

namespace Halberd {
namespace {

// Ties the item id of a refill to the localization keys of its tooltip. The shop's refill uses one
// key for both title and description.
struct RefillKeys
{
    uint32_t itemId;
    const char* title;
    const char* description;
};

/// The refills of attempts and of the cyclic shop have no configuration of their own.
constexpr RefillKeys REFILL_KEYS[] = {
    {ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, "CAMPAIGN_ATTEMPT_REFRESH_TITLE", "CAMPAIGN_ATTEMPT_REFRESH_DESC"},
    {ItemIdHelper::EVENT_ATTEMPT_REFRESH, "EVENT_REFRESH_TITLE", "EVENT_REFRESH_DESC"},
    {ItemIdHelper::CYCLIC_SHOP_REFRESH, "CONTEXTUAL_CYCLIC_SHOP_REFRESH", "CONTEXTUAL_CYCLIC_SHOP_REFRESH"},
};

} // namespace

// Runs inside the constructor, where a virtual call reaches the class's own version. The other
// kinds do the same.
void ItemToolTip::Init()
{
    InstantiateWidget(ConfigHelper::ITEM_TOOL_TIP_PATH);
}

void ItemToolTip::PrepareToShow(RectTransform& target, uint32_t id, CanvasRenderMode renderMode)
{
    AbstractToolTip::PrepareToShow(target, renderMode);
    // Refills are matched first and return at once, so neither the item lookup nor the owned
    // quantity is reached for them.
    for (const RefillKeys& refill : REFILL_KEYS) {
        if (refill.itemId == id) {
            toolTipWidget->SetInfoToolTip(Localization::GetReadable(refill.title),
                                          Localization::GetReadable(refill.description), "");
            return;
        }
    }
    const Ref<ItemConfig> item = ItemHelper::GetItem(id, *GameAccessor::GetModel<ItemsConfigModel>(),
                                                     *GameAccessor::GetModel<GearsConfigModel>());
    if (!item) {
        return;
    }
    // The quantity is put in place of the placeholder in the localized count text, so translators
    // decide where the number stands.
    const std::string quantity = std::to_string(OwnedQuantity(id, item.Get()));
    const std::string count =
        Strings::Replace(Localization::Get("INVENTORY_COUNT"), LocalizationHelper::QUANTITY, quantity);
    toolTipWidget->SetInfoToolTip(Localization::GetReadable(item->name), Localization::GetReadable(item->description),
                                  count);
}

// The sources are tried in order. The commander's experience comes from the player's progress and
// returns before the stock is read; other ids start from the stock. A null item is accepted: the
// cast then gives null and the stock's quantity stands.
int ItemToolTip::OwnedQuantity(uint32_t id, const ItemConfig* item)
{
    const Handle<PlayerProgressionModel> progression = GetTesselModel<PlayerProgressionModel>(nullptr);
    if (id == ItemIdHelper::COMMANDER_XP) {
        return progression->playerXp;
    }
    int quantity = progression->itemStock.GetQuantity(id);
    const auto* token = dynamic_cast<const TokenItemConfig*>(item);
    // The war is looked up only for tokens, so other items keep their stock quantity even during a
    // war.
    const Ref<GuildPvpWarConfig> war = token ? GameAccessor::GetModel<GuildModel>()->OwnWar() : nullptr;
    if (war) {
        // The war's shards replace the stock, they are not added to it. With 40 tokens in stock
        // and 5 shards in the war the result is 5, and a soldier without an entry gives 0, not 40.
        quantity = war->shardCountBySoldierId.GetOr(token->soldierId, 0);
    }
    return quantity;
}

void PortraitToolTip::Init()
{
    InstantiateWidget(ConfigHelper::PORTRAIT_TOOL_TIP_PATH);
}

void PortraitToolTip::PrepareToShow(RectTransform& target, const ItemConfig& itemConfig, bool unlocked,
                                    CanvasRenderMode renderMode)
{
    AbstractToolTip::PrepareToShow(target, renderMode);
    // The third text, which holds the count in an item's tooltip, tells here whether the portrait
    // is unlocked.
    toolTipWidget->SetInfoToolTip(Localization::GetReadable(itemConfig.name),
                                  Localization::GetReadable(itemConfig.description),
                                  Localization::GetReadable(unlocked ? "UNLOCKED" : "LOCKED", /*toUpper=*/true));
}

void OddsCategoryToolTip::Init()
{
    // Shares the item tooltip's path; the drop rate takes the place of the owned count.
    InstantiateWidget(ConfigHelper::ITEM_TOOL_TIP_PATH);
}

// The id is not used. The texts come from the store model's current odds, so the store must
// already hold the pressed category when this runs.
void OddsCategoryToolTip::PrepareToShow(RectTransform& target, uint32_t, CanvasRenderMode renderMode)
{
    AbstractToolTip::PrepareToShow(target, renderMode);
    const GachaOddsConfig& odds = storeModel->currentGachaOddsConfig;
    const std::string rate = StringFormatHelper::ToPercentage(storeModel->currentGachaOddsDropRate);
    toolTipWidget->SetInfoToolTip(Localization::GetReadable(odds.name), Localization::GetReadable(odds.description),
                                  "DROP_TOOLTIP_PERCENT"_key.Replace(LocalizationHelper::NUMBER, rate));
}

void TeamBonusTooltip::Init()
{
    InstantiateWidget(ConfigHelper::FORMATION_BONUS_TOOL_TIP_PATH);
}

void TeamBonusTooltip::PrepareToShow(RectTransform& target, uint32_t soldierId, CanvasRenderMode renderMode)
{
    AbstractToolTip::PrepareToShow(target, renderMode);
    const Handle<SoldiersConfigModel> soldiers = GameAccessor::GetModel<SoldiersConfigModel>();
    const Ref<SoldierConfig> soldier = soldiers->GetSoldierConfigById(soldierId);
    // The faction and expertise are looked up by the same id, so the soldier is checked before
    // either is read.
    if (!soldier) {
        return;
    }
    toolTipWidget->SetInfoToolTip(soldier->FullName(),
                                  Localization::GetReadable(soldiers->GetSoldierFaction(soldierId).name),
                                  Localization::GetReadable(soldiers->GetSoldierExpertise(soldierId).name));
}

void AbilitiesToolTip::Init()
{
    InstantiateWidget(ConfigHelper::ABILITIES_TOOL_TIP_PATH);
}

void AbilitiesToolTip::PrepareToShow(RectTransform& target, uint32_t soldierId, CanvasRenderMode renderMode)
{
    // The cast is not checked at run time: the widget at ABILITIES_TOOL_TIP_PATH has to be an
    // AbilitiesTooltipWidget.
    auto& widget = static_cast<AbilitiesTooltipWidget&>(*toolTipWidget);
    const int activeLevel = UnlockLevel(UnlockableType::ABILITY_ACTIVE_ONE);
    const int passiveLevel = UnlockLevel(UnlockableType::ABILITY_PASSIVE_ONE);
    // The title and the unlock levels are given to the widget once in the tooltip's life, before
    // the first preparation. The levels are still looked up on later calls, because
    // SetAbilityContent takes them too.
    if (!_initialized) {
        widget.Initialize(Localization::Get("SOLDIER_ABILITIES"), activeLevel, passiveLevel);
        _initialized = true;
    }
    AbstractToolTip::PrepareToShow(target, renderMode);

    const Handle<SoldiersConfigModel> soldiers = GameAccessor::GetModel<SoldiersConfigModel>();
    const Ref<SoldierConfig> soldier = soldiers->GetSoldierConfigById(soldierId);
    const Handle<PlayerProgressionModel> progressions = GetTesselModel<PlayerProgressionModel>(nullptr);
    const Ref<SoldierProgression> progression = progressions->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    // Both the soldier and the player's progress with them are dereferenced below, and entries 0
    // and 1 of the abilities are read, hence at least two are needed.
    if (!soldier || !progression || soldier->abilityConfigs.size() < 2) {
        return;
    }
    // Entry 0 is the active ability and entry 1 the passive one. The order matters, since each
    // description is passed beside the unlock level of its own kind. The text is localized first,
    // then completed for this soldier by the model.
    const std::string active = soldiers->GetAbilityBalancingDescription(
        soldierId, Localization::Get(soldier->abilityConfigs[0]->loc_description));
    const std::string passive = soldiers->GetAbilityBalancingDescription(
        soldierId, Localization::Get(soldier->abilityConfigs[1]->loc_description));
    widget.SetAbilityContent(*soldier, *progression, activeLevel, active, false, passiveLevel, passive);
}

int AbilitiesToolTip::UnlockLevel(UnlockableType type)
{
    const Handle<UnlockablesConfigModel> unlockables = GameAccessor::GetModel<UnlockablesConfigModel>();
    const Ref<UnlockableConfig> config = unlockables->unlockablesByType.GetOr(type, nullptr);
    return config ? config->value : 0;
}

} // namespace Halberd
