/*
 * Runs the popup in which a gear piece or one of its ingredients is inspected, crafted, equipped
 * or searched for. The last entry of the crafting history is the item in focus; taps that change
 * the history or the slot go out as commands, and the model's signals answer with RefreshAll. That
 * refresh has a fixed order, because the children, buttons and texts read the focused item and
 * state that its first step stores. The link lines come last, in a delayed routine, since they
 * need the final tile positions and the child states. A history of exactly one entry means that
 * the slot's piece itself is in focus, which changes the buttons, texts and links.
 */
#include "game/ui/upgrades/GearCraftingPopup.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearItemConfig.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemRecipeConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/store/BuyContext.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/CraftableItemHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/decoration/graphics/UILineRenderer.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/upgrades/UpgradeIcons.h"

#include <cmath>

namespace Halberd {

using namespace ItemIdHelper;

namespace {

constexpr int QUANTITY_GOAL = 16;
constexpr int QUANTITY_TRESHOLD = 64;
// Recipe tiles are numbered from 0, so -1 cannot clash with one of them.
constexpr int FOCUSED_TILE = -1;
constexpr float LINKS_DELAY_SECONDS = 0.01f;
constexpr float FLOATING_TEXT_SECONDS = 1;

/// Where the links of the recipe row meet, above the row.
constexpr Vector2 JUNCTION{0.5f, 1.23f};
// On the right edge of the focused tile, a tenth of its height up.
constexpr Vector2 PIECE_LINK_START{1, 0.1f};

// Decides which recipe parts react to a tap. Others, such as the cash part, are shown but lead
// nowhere.
bool IsIngredient(const ItemConfig& item)
{
    return item.type == ItemType::GEAR_INGREDIENT || item.type == ItemType::GEAR_CONSUMABLE;
}

Color StateColor(CraftableItemStateEnum state)
{
    return CraftableItemHelper::GetCraftableStateColor(state);
}

} // namespace

void GearCraftingPopup::Describe(TypeBuilder<GearCraftingPopup>& type)
{
    type.Field("gearName", &Self::_gearName).Required();
    type.Field("gearPartName", &Self::_gearPartName).Required();
    type.Field("gearTile", &Self::_gearTile).Required();
    type.Field("recipeChildrenTiles", &Self::_recipeChildrenTiles).Required();
    type.Field("gearStats", &Self::_gearStats).Required();
    type.Field("equipButton", &Self::_equipButton).Required();
    type.Field("craftButton", &Self::_craftButton).Required();
    type.Field("softCurrencyWidget", &Self::_softCurrencyWidget).Required();
    type.Field("popBackground", &Self::_popBackground).Required();
    type.Field("linksParent", &Self::_linksParent).Required();
    type.Field("linksTemplate", &Self::_linksTemplate).Required();
    type.Field("focusedItemPositionTween", &Self::_focusedItemPositionTween).Required();
}

void GearCraftingPopup::Initialize()
{
    _inventoryService = GetTesselService<InventoryService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _gearCraftingModel = GetModel<GearCraftingModel>();

    closed.Add({this, &Self::OnClosed});
    // The three history signals all end in a full refresh, which reads the model again, so their
    // arguments are not needed.
    _gearCraftingModel->currentGearChanged.Bind({this, [this] { RefreshAll(); }});
    _gearCraftingModel->craftingHistoryIncreased.Bind({this, [this](uint32_t) { RefreshAll(); }});
    _gearCraftingModel->craftingHistoryDecreased.Bind({this, [this] { RefreshAll(); }});
    _playerProgressionModel->itemCraftStopped.Bind({this, &Self::OnCraftStopped});
    _playerProgressionModel->soldierGearEquipped.Bind({this, &Self::GearEquipedHandler});
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantitiesChanged});

    const std::string& equip = "EQUIP"_key.ToUpper();
    _equipButton->InitButton();
    // A locked button still takes taps: its callback tells the player why nothing can be done.
    // Both states share one title, so locking changes the look and the callback but not the words.
    _equipButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnGearEquip}, .title = equip});
    _equipButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedButtonsClicked}, .title = equip});
    const std::string& craft = "BUTTON_SINGLE_CRAFT"_key.ToUpper();
    _craftButton->InitButton();
    _craftButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnGearCraft}, .title = craft});
    _craftButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedButtonsClicked}, .title = craft});
    _craftButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    _softCurrencyWidget->SetCurrencyTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, CASH),
                                         _playerProgressionModel->GetItemQuantity(CASH), CurrencyWidget::NO_CAP);
    _gearName->SetColor(CustomColorHelper::PUR_WHITE);
    _gearPartName->SetColor(CustomColorHelper::PUR_WHITE);

    _gearTile->Init(FOCUSED_TILE);
    if (AbstractButton* button = _gearTile->Owner().GetComponentInChildren<AbstractButton>()) {
        button->onClick.Add({this, [this](int) { OnCraftableItemTileClicked(FOCUSED_TILE); }});
    }
    for (int i = 0; i < static_cast<int>(_recipeChildrenTiles.size()); ++i) {
        CraftItemTileWidget& tile = *_recipeChildrenTiles[i];
        tile.Init(i);
        if (AbstractButton* button = tile.Owner().GetComponentInChildren<AbstractButton>()) {
            button->onClick.Add({this, [this, i](int) { OnCraftableItemTileClicked(i); }});
        }
    }
    // Both lists get one entry per recipe tile and must have this size before the first
    // RefreshAll, because RefreshChildren writes to them by index.
    _ingredientConfigs.assign(_recipeChildrenTiles.size(), nullptr);
    _recipeChildrenState.assign(_recipeChildrenTiles.size(), CraftableItemStateEnum::NULL_STATE);
    RefreshAll();
}

void GearCraftingPopup::OnDestroy()
{
    closed.RemoveAll(this);
    // The handles are unset when the popup is destroyed before Initialize has run.
    if (_gearCraftingModel) {
        _gearCraftingModel->currentGearChanged.UnbindAll(this);
        _gearCraftingModel->craftingHistoryIncreased.UnbindAll(this);
        _gearCraftingModel->craftingHistoryDecreased.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->itemCraftStopped.UnbindAll(this);
        _playerProgressionModel->soldierGearEquipped.UnbindAll(this);
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    BasePopup::OnDestroy();
}

// Closing drops the path through the recipes, so it does not outlive the popup.
void GearCraftingPopup::OnClosed(IPopup&)
{
    GameAccessor::Dispatch(ResetGearCraftingHictoryCommand{});
}

// RefreshFocusedItem must run first, since the calls after it use _focusedItemConfig and
// _focusedItemState. With an empty history it changes nothing, and the item focused before stays.
void GearCraftingPopup::RefreshAll()
{
    RefreshFocusedItem();
    RefreshChildren();
    RefreshEquipButton();
    if (_gearCraftingModel->CraftingHistory().size() == 1) {
        _focusedItemPositionTween->ResetClip(true);
        RefreshGearPieceData();
    } else {
        _focusedItemPositionTween->ResetClip(false);
        RefreshGearPartData();
    }
    _linksRoutine = StartRoutine(RefreshLinksAfterLayout());
}

void GearCraftingPopup::RefreshFocusedItem()
{
    const auto& history = _gearCraftingModel->CraftingHistory();
    if (history.empty()) {
        return;
    }
    _focusedItemConfig = history.back();
    const ItemConfig& focused = *_focusedItemConfig;
    const int owned = _playerProgressionModel->GetItemQuantity(focused.id);
    int needed = 1;
    if (focused.GetType() == TypeOf<GearPieceItemConfig>()) {
        const CraftableItemStateEnum slotState = SlotState();
        // A piece that has to be found is shown as locked; the popup offers no search for the
        // piece itself, as OnCraftableItemTileClicked ignores a tap on it.
        _focusedItemState = slotState == CraftableItemStateEnum::FIND ? CraftableItemStateEnum::LOCKED : slotState;
    } else {
        needed = GetFocusedIngredientQuantity();
        // The state is asked for one item more than the player owns, up to the amount needed. With
        // 5 needed and 2 owned the question is about 3, and with 5 owned it is about 5. So the
        // craft button depends on the next single item and not on the whole missing amount.
        _focusedItemState =
            IsSlotClosed()
                ? CraftableItemStateEnum::LOCKED
                : _inventoryService->GetItemState(focused.id, static_cast<float>(std::min(needed, owned + 1)));
    }
    _gearTile->SetItemTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, *_gearsConfigModel, focused.id), owned, needed,
                           focused.id, QUANTITY_GOAL, _focusedItemState, !IsFocusedSlotPiece());
}

// Fills one tile per recipe part and stores the part's config and state under the same index, for
// the tap handler and the link lines. An item without a recipe counts as having no parts, which
// hides all the tiles.
void GearCraftingPopup::RefreshChildren()
{
    if (!_focusedItemConfig) {
        return;
    }
    const ItemRecipeConfig* recipe = RecipeOf(_focusedItemConfig->id);
    const int partCount = recipe ? static_cast<int>(recipe->recipeParts.size()) : 0;
    const bool isClosed = IsSlotClosed();
    for (int i = 0; i < partCount; ++i) {
        const uint32_t partId = recipe->recipeParts[i];
        const Ref<ItemConfig> item = ItemHelper::GetItem(partId, *_itemsConfigModel, *_gearsConfigModel);
        const int quantity = recipe->recipeQuantities[i];
        const int style = item && item->type == ItemType::SOFT_CURRENCY ? QUANTITY_TRESHOLD : QUANTITY_GOAL;
        // This stays for a closed slot and for a part id that neither config knows.
        CraftableItemStateEnum state = CraftableItemStateEnum::LOCKED;
        if (!isClosed && item) {
            state = _inventoryService->GetItemState(partId, static_cast<float>(quantity));
            // FIND invites a tap that starts a search, but taps on parts other than ingredients
            // are ignored, so such a part is shown as locked.
            if (!IsIngredient(*item) && state == CraftableItemStateEnum::FIND) {
                state = CraftableItemStateEnum::LOCKED;
            }
        }
        // Checked before the writes below, because the lists and the tiles have the same length. A
        // recipe of 6 parts on 5 tiles logs part 5 and shows the first five; RefreshLinks caps its
        // count in the same way.
        if (i >= static_cast<int>(_recipeChildrenTiles.size())) {
            const std::string nameKey = item ? item->name : std::string();
            LiveLogger::LogError(
                fmt::format("[GearCraftingpopup] Attempting to add a recipe part item config that goes beyond "
                            "the screen tile capacity. Please contact GD for recipe item {} ({})",
                            partId, nameKey));
            LiveLogger::LogError(
                fmt::format("[GearCraftingpopup] Attempting to add a recipe part state that goes beyond the "
                            "screen tile capacity. Please contact GD for recipe item {} ({})",
                            partId, nameKey));
            LiveLogger::LogError(
                fmt::format("[GearCraftingpopup] Attempting to add a recipe part that goes beyond the screen "
                            "tile capacity. Please contact GD for recipe item {} ({})",
                            partId, nameKey));
            continue;
        }
        _ingredientConfigs[i] = item;
        _recipeChildrenState[i] = state;
        CraftItemTileWidget& tile = *_recipeChildrenTiles[i];
        tile.SetItemTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, *_gearsConfigModel, partId),
                         _playerProgressionModel->GetItemQuantity(partId), quantity, partId, style, state,
                         RecipeOf(partId) == nullptr);
        tile.Owner().SetActive(true);
    }
    // Only the tiles are switched off. The stored configs and states beyond partCount keep old
    // values, so they must not be read as parts of this recipe.
    for (int i = partCount; i < static_cast<int>(_recipeChildrenTiles.size()); ++i) {
        _recipeChildrenTiles[i]->Owner().SetActive(false);
    }
}

// At most one of the two buttons shows. An open slot with its piece in focus offers crafting or
// equipping; an ingredient offers crafting if it has a recipe; a closed slot offers neither.
void GearCraftingPopup::RefreshEquipButton()
{
    if (!_focusedItemConfig) {
        return;
    }
    const bool isClosed = IsSlotClosed();
    const bool isPieceFocused = _gearCraftingModel->CraftingHistory().size() == 1;
    if (isPieceFocused && !isClosed) {
        const bool canCraft = _focusedItemState == CraftableItemStateEnum::CAN_CRAFT;
        _craftButton->Owner().SetActive(canCraft);
        _equipButton->Owner().SetActive(!canCraft);
        if (canCraft) {
            // Crafting the piece equips it too.
            _craftButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
            _craftButton->RefreshTitle("EQUIP"_key.GetReadable(true));
        } else {
            const bool isOwned = _focusedItemState == CraftableItemStateEnum::OWNED;
            // A piece that is neither craftable nor owned keeps a locked button, whose tap
            // explains what is lacking.
            _equipButton->ChangeState(isOwned ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
        }
        return;
    }
    _equipButton->Owner().SetActive(false);
    const bool hasRecipe = RecipeOf(_focusedItemConfig->id) != nullptr;
    _craftButton->Owner().SetActive(hasRecipe && !isClosed);
    if (hasRecipe && !isClosed) {
        const bool canCraft = _focusedItemState == CraftableItemStateEnum::CAN_CRAFT;
        _craftButton->ChangeState(canCraft ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
        _craftButton->RefreshTitle("BUTTON_SINGLE_CRAFT"_key.GetReadable(true));
    }
}

void GearCraftingPopup::RefreshGearPieceData()
{
    // The cast also gives null for an unset focus, so both cases leave the old texts.
    const auto* piece = dynamic_cast<const GearPieceItemConfig*>(_focusedItemConfig.Get());
    if (!piece) {
        return;
    }
    const uint32_t soldierId = SelectedSoldierId();
    const Stat current = _playerProgressionModel->soldierIdToCalculatedStat.GetOr(soldierId, Stat{});
    const bool isEquipped = SlotState() == CraftableItemStateEnum::EQUIPED;
    int index = 0;
    for (const StatBonus& bonus : piece->bonuses) {
        const StatDescripton* description =
            _soldiersConfigModel->statDescriptionsById.Find(static_cast<int>(bonus.statId));
        const std::string nameKey = description ? description->nameKey : std::string();
        // For a piece that is already worn, only its bonus is shown. Otherwise the line compares
        // before and after: a stat of 100 and a bonus of 15 give 100 and 115.
        if (isEquipped) {
            _gearStats->SetBonusLine(index, bonus.bonusValue, nameKey);
        } else {
            const float value = current[static_cast<int>(bonus.statId)];
            _gearStats->SetStatLine(index, value, value + bonus.bonusValue, nameKey);
        }
        ++index;
    }
    // index now equals the number of lines written, so the lines left from a piece with more
    // bonuses are hidden.
    _gearStats->HideStatLines(index);
    _gearName->SetText(Localization::GetReadable(piece->name, true));
    // The labels are switched through their parents, so whatever else sits in the same holder goes
    // with them. RefreshGearPartData does the reverse.
    _gearName->Owner().Parent()->SetActive(true);
    _gearPartName->Owner().Parent()->SetActive(false);
}

void GearCraftingPopup::RefreshGearPartData()
{
    if (!_focusedItemConfig) {
        return;
    }
    _gearPartName->SetText(Localization::GetReadable(_focusedItemConfig->name, true));
    _gearName->Owner().Parent()->SetActive(false);
    _gearPartName->Owner().Parent()->SetActive(true);
}

/// The tiles take their final places in the layout of the frame that follows a refresh.
Task<> GearCraftingPopup::RefreshLinksAfterLayout()
{
    co_await WaitSeconds(LINKS_DELAY_SECONDS);
    RefreshLinks();
}

// Lays the lines out from a pool that is used from index 0 upward. For the piece, link 0 joins its
// tile to the junction over the recipe row. For an ingredient, link 0 comes in from above and link
// 1 goes down to the junction. The links to the parts follow, and nextLink ends up as the number
// in use.
void GearCraftingPopup::RefreshLinks()
{
    // Sent before DrawLinkToChildren, which sends a show event for each part that has a recipe;
    // the other order would hide what was just shown.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = "EvButtonGoChildHide"});
    const auto& history = _gearCraftingModel->CraftingHistory();
    if (history.empty()) {
        LiveLogger::LogWarning("No crafting history to refresh links.");
        return;
    }
    const ItemRecipeConfig* recipe = RecipeOf(_focusedItemConfig->id);
    const int partCount = recipe ? std::min<int>(recipe->recipeParts.size(), _recipeChildrenTiles.size()) : 0;
    const RectTransform& tile = RectTransform::Of(_gearTile->Owner());
    // The row is reached through the first recipe tile, so the layout must have at least one.
    const RectTransform& row = RectTransform::Of(*_recipeChildrenTiles[0]->Owner().Parent());
    int nextLink = 0;
    if (history.size() == 1 && partCount == 0) {
        // A piece that is only found has nothing below it to link to.
    } else if (history.size() == 1) {
        GetLink(0).Connect(tile, PIECE_LINK_START, row, JUNCTION, PathType::HORIZONTAL_FIRST);
        nextLink = 1;
    } else {
        // x comes from the tile and y from the popup's background, which makes a vertical line
        // from the popup's upper edge down to the tile.
        const Vector2 top{UILineRenderer::BlocToPosition(tile, UILineRenderer::TOP).x,
                          UILineRenderer::BlocToPosition(*_popBackground, UILineRenderer::TOP).y};
        UILineRenderer& fromAbove = GetLink(0);
        fromAbove.Connect(top, tile, UILineRenderer::TOP, PathType::LINEAR);
        CraftableItemStateEnum aboveState = CraftableItemStateEnum::LOCKED;
        // With two entries the item above is the gear piece, whose state comes from the slot, with
        // FIND shown as locked as in RefreshFocusedItem.
        if (history.size() == 2) {
            const CraftableItemStateEnum slotState = SlotState();
            aboveState = slotState == CraftableItemStateEnum::FIND ? CraftableItemStateEnum::LOCKED : slotState;
        } else {
            const ItemConfig& parent = *history[history.size() - 2];
            aboveState = _inventoryService->GetItemState(parent.id, static_cast<float>(GetFocusedIngredientQuantity()));
        }
        fromAbove.SetColor(StateColor(aboveState));
        GetLink(1).Connect(tile, UILineRenderer::BOTTOM, row, JUNCTION, PathType::VERTICAL_FIRST);
        nextLink = 2;
    }
    // The last link so far is the one from the focused tile to the junction: index 0 for a piece
    // and 1 for an ingredient. It is 0 links when a piece has no parts, hence the check.
    if (nextLink > 0) {
        GetLink(nextLink - 1).SetColor(StateColor(_focusedItemState));
    }
    if (recipe) {
        nextLink = DrawLinkToChildren(nextLink, partCount, *recipe);
    }
    // The pool does not shrink. Links left over from a larger recipe are switched off and wait for
    // reuse.
    for (int i = 0; i < static_cast<int>(_links.size()); ++i) {
        _links[i]->Owner().SetActive(i < nextLink);
        _links[i]->RestartMotionTweens();
    }
}

// Draws one link from the junction to each part, and a second one from the part down to the
// popup's lower edge if the part has a recipe to go into. Returns the next free index: starting at
// 1 with three parts, one of them with a recipe, it uses links 1 to 4 and returns 5.
int GearCraftingPopup::DrawLinkToChildren(int nextLink, int partCount, const ItemRecipeConfig& recipe)
{
    const RectTransform& row = RectTransform::Of(*_recipeChildrenTiles[0]->Owner().Parent());
    for (int i = 0; i < partCount; ++i) {
        const float x = GetChildrenLinkXAnchorPostion(i, partCount);
        UILineRenderer& toPart = GetLink(nextLink++);
        toPart.Connect(row, JUNCTION, row, {x, 1}, PathType::HORIZONTAL_FIRST);
        // The link into a part shows the state of the focused item, while the link below it shows
        // the state of the part.
        toPart.SetColor(StateColor(_focusedItemState));
        if (!RecipeOf(recipe.recipeParts[i])) {
            continue;
        }
        const Vector2 bottom{UILineRenderer::BlocToPosition(row, {x, 0}).x,
                             UILineRenderer::BlocToPosition(*_popBackground, UILineRenderer::BOTTOM).y};
        UILineRenderer& below = GetLink(nextLink++);
        below.Connect(row, {x, 0}, bottom, PathType::LINEAR);
        below.SetColor(StateColor(_recipeChildrenState[i]));
        GameAccessor::Dispatch(
            SendSingleEventCommand{.eventName = fmt::format("EvButtonGoChildShow_{}", i), .isDelayed = true});
    }
    return nextLink;
}

// The positions for a given number of parts are worked out on the first call and kept under n.
// They are measured from the laid-out tiles, so the first call has to come after the layout; later
// calls reuse the result.
float GearCraftingPopup::GetChildrenLinkXAnchorPostion(int i, int n)
{
    std::vector<float>& anchors = _preComputeLinksCoords.GetOrAdd(n);
    if (anchors.empty()) {
        SceneObject& rowObject = *_recipeChildrenTiles[0]->Owner().Parent();
        const auto* layout = rowObject.GetComponent<LinearLayoutGroup>();
        const float spacing = layout ? layout->Spacing() : 0;
        // The distance between the centres of two neighbouring tiles. A row without a layout group
        // counts as having no spacing.
        const float step = RectTransform::Of(_recipeChildrenTiles[0]->Owner()).Size().x + spacing;
        const float width = RectTransform::Of(rowObject).Size().x;
        for (int part = 0; part < n; ++part) {
            anchors.push_back(ChildLinkXAnchor(part, n, step, width));
        }
    }
    return anchors.at(i);
}

// Gives the centre of part i as a fraction of the row's width, with the n tiles centred in the
// row. rowWidth must not be 0, since it is the divisor.
float GearCraftingPopup::ChildLinkXAnchor(int i, int n, float step, float rowWidth)
{
    const float half = n * 0.5f;
    float offset = 0;
    if (n % 2 == 1) {
        // An odd count has a tile in the centre. For n = 3, a step of 100 and a row 400 wide, the
        // offsets are -100, 0 and 100, which gives 0.25, 0.5 and 0.75.
        offset = step * (i - std::floor(half));
    } else {
        // An even count has a gap in the centre, so d numbers the tiles outward from it and skips
        // 0. For n = 4 it is -2, -1, 1 and 2.
        const float d = std::trunc(i - half) + (i >= half ? 1.0f : 0.0f);
        // Takes half a step off the distance from the centre. With a step of 100, the four tiles
        // above land at -150, -50, 50 and 150, or 0.125, 0.375, 0.625 and 0.875 of a row 400 wide.
        if (std::abs(d) <= 1) {
            offset = step * d * 0.5f;
        } else if (d < -1) {
            offset = step * d + step * 0.5f;
        } else {
            offset = step * d - step * 0.5f;
        }
    }
    return (rowWidth * 0.5f + offset) / rowWidth;
}

// Creates links up to the index on demand and keeps them. The result refers to the renderer itself
// and not to the list's element, so it stays valid when a later call makes the list grow.
UILineRenderer& GearCraftingPopup::GetLink(int index)
{
    while (static_cast<int>(_links.size()) <= index) {
        SceneObject& line = Instantiate(*_linksTemplate, _linksParent.Get());
        _links.emplace_back(&line.RequireComponent<UILineRenderer>());
    }
    return *_links[index];
}

void GearCraftingPopup::OnCraftableItemTileClicked(int index)
{
    if (index == FOCUSED_TILE) {
        // The slot's own piece and a locked item cannot be searched for.
        if (!_focusedItemConfig || IsFocusedSlotPiece() || _focusedItemState == CraftableItemStateEnum::LOCKED) {
            return;
        }
        FindGear(_focusedItemConfig->id);
        return;
    }
    const Ref<ItemConfig>& item = _ingredientConfigs.at(index);
    if (!item || !IsIngredient(*item)) {
        return;
    }
    // An ingredient with a recipe can be opened even in a closed slot, just to look at it.
    // Searching for one without a recipe needs an open slot.
    if (RecipeOf(item->id)) {
        GameAccessor::Dispatch(IncreaseGearCraftingHistoryCommand{{.ItemId = item->id}});
    } else if (!IsSlotClosed()) {
        FindGear(item->id);
    }
}

void GearCraftingPopup::FindGear(uint32_t itemId)
{
    // The slot is noted in the soldier sheet's context while that state is still the current one,
    // so this must come before ChangeState. In another state there is no such context and nothing
    // is noted.
    if (const Ref<SoldierSheetStateContext> sheet =
            GameAccessor::StateMachine().TryGetCurrentStateContext<SoldierSheetStateContext>()) {
        sheet->slotId = _gearCraftingModel->CurrentGearSlot();
    }
    _stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(itemId)});
    Close();
}

void GearCraftingPopup::OnGearEquip(int)
{
    // Locked before the command goes out, so a second tap lands in OnLockedButtonsClicked instead
    // of sending the command twice.
    _equipButton->ChangeState(ButtonStateEnum::LOCK);
    GameAccessor::Dispatch(AssignGearPieceCommand{
        {{.SoldierId = SelectedSoldierId(), .SlotId = static_cast<uint32_t>(_gearCraftingModel->CurrentGearSlot())}}});
}

void GearCraftingPopup::OnGearCraft(int)
{
    _craftButton->ChangeState(ButtonStateEnum::LOCK);
    // A piece is crafted for a soldier's slot and an ingredient by its id alone, hence two
    // commands. The piece's title says equipped at once, without waiting for the result; a later
    // RefreshEquipButton sets the title by state again.
    if (_focusedItemConfig->type == ItemType::GEAR_PIECE) {
        _craftButton->RefreshTitle("GEAR_EQUIPPED"_key.GetReadable(true));
        GameAccessor::Dispatch(
            CraftGearPieceCommand{{.SoldierId = SelectedSoldierId(),
                                   .SlotId = static_cast<uint32_t>(_gearCraftingModel->CurrentGearSlot())}});
    } else {
        _craftButton->RefreshTitle("BUTTON_SINGLE_CRAFT"_key.GetReadable(true));
        GameAccessor::Dispatch(CraftGearItemCommand{{.ItemId = _focusedItemConfig->id}});
    }
}

// Answers a tap on a locked button with the first reason that fits: the item is already owned, the
// cash is short, or something else is missing. Only a lack of cash leads to the buying flow.
void GearCraftingPopup::OnLockedButtonsClicked(int)
{
    if (_focusedItemState == CraftableItemStateEnum::OWNED) {
        ShowFloatingText("GEAR_ALREADY_CRAFT"_key.GetReadable());
        return;
    }
    const ItemRecipeConfig* recipe = _focusedItemConfig ? RecipeOf(_focusedItemConfig->id) : nullptr;
    // The last quantity of the recipe is taken as its cash cost, so this relies on recipes that
    // list the cash last: quantities of 2, 3 and 500 give a cost of 500. Without a recipe the cost
    // is 0.
    const int cost = recipe && !recipe->recipeQuantities.empty() ? recipe->recipeQuantities.back() : 0;
    if (_inventoryService->GetItemState(CASH, static_cast<float>(cost)) == CraftableItemStateEnum::FIND) {
        const BuyMessage message{&_craftButton->Owner(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
        auto context =
            New<DefaultBuyContext>(Price(CASH, cost), _playerProgressionModel->GetItemQuantity(CASH), message);
        DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
        return;
    }
    ShowFloatingText("FLOATING_NOT_ENOUGH_ITEMS"_key.GetReadable());
}

// After a piece is equipped, moves on to the slot that needs attention next. The first slot whose
// piece is owned or craftable wins at once; failing that, the nearest slot with a piece to find;
// failing that, the last of the other slots that are not equipped.
void GearCraftingPopup::GearEquipedHandler(uint32_t)
{
    const uint32_t soldierId = SelectedSoldierId();
    const SoldierConfig& soldier = *_soldiersConfigModel->soldiersById.At(soldierId);
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const std::vector<GearSlotConfig>& slots =
        soldier.soldierGearLevelToSoldierGearSlotConfig.At(progression.gearLevel);
    const int current = _gearCraftingModel->CurrentGearSlot();
    int equipped = 0;
    int candidate = -1;
    bool hasFindCandidate = false;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const CraftableItemStateEnum state = _inventoryService->GetSlotStatForSoldierId(slots[slot], soldierId);
        if (state == CraftableItemStateEnum::OWNED || state == CraftableItemStateEnum::CAN_CRAFT) {
            GameAccessor::Dispatch(
                SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = static_cast<uint32_t>(slot)}});
            return;
        }
        if (state == CraftableItemStateEnum::EQUIPED) {
            ++equipped;
        } else if (state == CraftableItemStateEnum::FIND) {
            // A later slot wins a tie.
            if (!hasFindCandidate || std::abs(slot - current) <= std::abs(candidate - current)) {
                candidate = slot;
                hasFindCandidate = true;
            }
        } else if (!hasFindCandidate) {
            candidate = slot;
        }
    }
    // Nothing is left to do once the full number of slots is equipped.
    if (equipped == GearsConfigModel::GEAR_SLOT_COUNT) {
        Close();
        return;
    }
    // The candidate is still -1 when each listed slot is equipped but the list is shorter than the
    // full number; slot 0 is selected then.
    const uint32_t next = static_cast<uint32_t>(std::max(candidate, 0));
    GameAccessor::Dispatch(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = next}});
}

// Only the cash display follows quantity changes here; the tiles wait for RefreshAll.
void GearCraftingPopup::OnItemQuantitiesChanged(uint32_t itemId, float)
{
    if (itemId == CASH) {
        _softCurrencyWidget->UpdateCurrencyAmount(_playerProgressionModel->GetItemQuantity(CASH),
                                                  CurrencyWidget::NO_CAP);
    }
}

// An equipped slot counts as closed as well as a locked one, so its recipe can be viewed but
// offers no crafting and no search.
bool GearCraftingPopup::IsSlotClosed() const
{
    const CraftableItemStateEnum state = SlotState();
    return state == CraftableItemStateEnum::LOCKED || state == CraftableItemStateEnum::OWNED_BUT_LOCK ||
           state == CraftableItemStateEnum::EQUIPED;
}

CraftableItemStateEnum GearCraftingPopup::SlotState() const
{
    const std::optional<GearSlotConfig>& slot = _gearCraftingModel->CurrentGearSlotConfig();
    // No current slot is treated as locked, which makes IsSlotClosed true and keeps the buttons
    // hidden.
    if (!slot) {
        return CraftableItemStateEnum::LOCKED;
    }
    return _inventoryService->GetSlotStatForSoldierId(*slot, SelectedSoldierId());
}

/// 1 when the entry before the focused item has no recipe or does not list it.
int GearCraftingPopup::GetFocusedIngredientQuantity() const
{
    // The amount belongs to the recipe one level up: for a history of piece, A and B, it is the
    // number of B that A's recipe asks for.
    const auto& history = _gearCraftingModel->CraftingHistory();
    if (history.size() < 2) {
        return 1;
    }
    const ItemRecipeConfig* recipe = RecipeOf(history[history.size() - 2]->id);
    if (!recipe) {
        return 1;
    }
    for (size_t i = 0; i < recipe->recipeParts.size(); ++i) {
        if (recipe->recipeParts[i] == history.back()->id) {
            return recipe->recipeQuantities[i];
        }
    }
    return 1;
}

// Null means that the item cannot be crafted, and callers use it for just that test. The config
// model keeps ownership of the recipe.
const ItemRecipeConfig* GearCraftingPopup::RecipeOf(uint32_t itemId) const
{
    return _gearsConfigModel->itemRecipesById.Find(itemId);
}

// Compares ids, so it also holds without regard to the length of the history; it is false while
// there is no focus or no current slot.
bool GearCraftingPopup::IsFocusedSlotPiece() const
{
    const std::optional<GearSlotConfig>& slot = _gearCraftingModel->CurrentGearSlotConfig();
    return _focusedItemConfig && slot && _focusedItemConfig->id == slot->gearItemId;
}

// Needs a selected soldier, because the config is read without a test.
uint32_t GearCraftingPopup::SelectedSoldierId() const
{
    return _playerSessionModel->SelectedSoldierConfig()->id;
}

void GearCraftingPopup::ShowFloatingText(const ReadableText& text)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_craftButton->Owner(), .text = text, .duration = FLOATING_TEXT_SECONDS});
}

} // namespace Halberd
