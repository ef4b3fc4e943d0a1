/*
 * Shows how deep the player has gone into a recipe: a row of gear slot tiles, with a trail of
 * ingredient tiles moved in behind the current slot. The view holds no history itself: clicks go
 * out as commands, and the models' signals lead to a redraw from the models' state. Entry 0 of the
 * history has no tile in the trail, so entry i belongs to tile i - 1 and line i - 1. Tiles are
 * bound one frame after the view is ready, and redraws that arrive earlier are dropped because the
 * binding routine ends with a full refresh.
 */
#include "game/ui/upgrades/GearCraftingHistoryView.h"

#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearItemConfig.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemRecipeConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/items/CraftableItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/decoration/graphics/UILineRenderer.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/collection/GearWidgets.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int QUANTITY_GOAL = 16;
// A point on the slot's tile in fractions of its size: a tenth of the width from the left, on the
// bottom edge.
constexpr Vector2 FIRST_LINE_END{0.1f, 0};

void SendEvent(std::string name)
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = std::move(name)});
}

} // namespace

void GearCraftingHistoryView::Describe(TypeBuilder<GearCraftingHistoryView>& type)
{
    type.Field("gearSlotHistoryWidgets", &Self::_gearSlotHistoryWidgets).Required();
    type.Field("gearHistoryWidgets", &Self::_gearHistoryWidgets).Required();
    type.Field("lineRenderers", &Self::_lineRenderers).Required();
    type.Field("backButtonChild1", &Self::_BackButtonChild1).Required();
    type.Field("backButtonChild2", &Self::_BackButtonChild2).Required();
    type.Field("backButtonChild3", &Self::_BackButtonChild3).Required();
}

void GearCraftingHistoryView::OnCustomTesselReady()
{
    _inventoryService = GetTesselService<InventoryService>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _gearCraftingModel = GetModel<GearCraftingModel>();

    _gearCraftingModel->currentGearChanged.Bind({this, &Self::OnCurrentGearChanged});
    // The arguments of these signals are dropped, because RefreshHistory reads history, states and
    // quantities anew. Item quantities matter too, since they decide the state and colour of a
    // step.
    _gearCraftingModel->craftingHistoryIncreased.Bind({this, [this](uint32_t) { RefreshHistory(); }});
    _gearCraftingModel->craftingHistoryDecreased.Bind({this, [this] { RefreshHistory(); }});
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, [this](uint32_t, float) { RefreshHistory(); }});

    // The lines only join fixed places, so they are drawn once.
    for (size_t k = 0; k < _lineRenderers.size() && k < _gearHistoryWidgets.size(); ++k) {
        const RectTransform& step = RectTransform::Of(_gearHistoryWidgets[k]->Owner());
        // The first step has no step before it, so its line runs to a slot tile and turns a
        // corner. Later lines run straight from a tile's left edge to the right edge of the tile
        // before it. The layout needs at least one slot tile here, as at(0) throws on an empty
        // list.
        if (k == 0) {
            const RectTransform& slot = RectTransform::Of(_gearSlotHistoryWidgets.at(0)->Owner());
            _lineRenderers[k]->Connect(step, UILineRenderer::LEFT, slot, FIRST_LINE_END, PathType::HORIZONTAL_FIRST);
        } else {
            const RectTransform& previous = RectTransform::Of(_gearHistoryWidgets[k - 1]->Owner());
            _lineRenderers[k]->Connect(step, UILineRenderer::LEFT, previous, UILineRenderer::RIGHT, PathType::LINEAR);
        }
    }
    StartRoutine(BindAfterFirstFrame());
}

void GearCraftingHistoryView::OnCustomDestroy()
{
    if (_gearCraftingModel) {
        _gearCraftingModel->currentGearChanged.UnbindAll(this);
        _gearCraftingModel->craftingHistoryIncreased.UnbindAll(this);
        _gearCraftingModel->craftingHistoryDecreased.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    // The tiles are separate objects that may be gone before this view, so each handle is tested.
    for (const Handle<GearSlotHistoryWidget>& slot : _gearSlotHistoryWidgets) {
        if (slot) {
            slot->onClicked.UnbindAll(this);
        }
    }
}

// BindUI has to come first: it sets _isBound, without which RefreshHistory returns at once. The
// trail is moved to its slot before the tiles are filled.
Task<> GearCraftingHistoryView::BindAfterFirstFrame()
{
    co_await NextFrame();
    BindUI();
    ReplaceHistory();
    RefreshSlots();
    RefreshHistory();
}

void GearCraftingHistoryView::BindUI()
{
    for (int k = 0; k < static_cast<int>(_gearSlotHistoryWidgets.size()); ++k) {
        GearSlotHistoryWidget& slot = *_gearSlotHistoryWidgets[k];
        slot.Init(k);
        slot.onClicked.Bind({this, &Self::OnSlotClicked});
    }
    for (int k = 0; k < static_cast<int>(_gearHistoryWidgets.size()); ++k) {
        CraftItemTileWidget& step = *_gearHistoryWidgets[k];
        step.Init(-1);
        if (AbstractButton* button = step.Owner().GetComponentInChildren<AbstractButton>()) {
            // Tile k shows history entry k + 1, so a tap on the first tile asks for depth 1.
            button->onClick.Add({this, [this, k](int) { OnGearHistoryClicked(k + 1); }});
        }
    }
    // Unlike the tiles, the back buttons count from entry 0: the first one returns to the root of
    // the history and the third to entry 2.
    const std::array backButtons{_BackButtonChild1, _BackButtonChild2, _BackButtonChild3};
    for (int depth = 0; depth < static_cast<int>(backButtons.size()); ++depth) {
        HB_StandardButton& button = *backButtons[depth];
        button.InitButton();
        button.SetState(ButtonStateEnum::NORMAL,
                        {.callback = {this, [this, depth](int) { OnGearHistoryClicked(depth); }}});
        button.ChangeState(ButtonStateEnum::NORMAL);
    }
    _isBound = true;
}

// Nothing is redrawn here; that waits for currentGearChanged.
void GearCraftingHistoryView::OnSlotClicked(int slot)
{
    GameAccessor::Dispatch(
        SelectGearSlotCommand{{.SoldierId = SelectedSoldierId(), .SlotId = static_cast<uint32_t>(slot)}});
}

void GearCraftingHistoryView::OnGearHistoryClicked(int depth)
{
    const auto& history = _gearCraftingModel->CraftingHistory();
    // The back buttons have fixed depths that a short history may not reach. With two entries, a
    // tap for depth 2 is ignored.
    if (depth < 0 || depth >= static_cast<int>(history.size())) {
        return;
    }
    GameAccessor::Dispatch(DecreaseGearCraftingHistoryCommand{{.ItemId = history[depth]->id}});
    SendEvent("EvCraftGoUp");
}

void GearCraftingHistoryView::OnCurrentGearChanged()
{
    // A change before binding needs no work, since BindAfterFirstFrame makes the same three calls
    // later.
    if (!_isBound) {
        return;
    }
    ReplaceHistory();
    RefreshSlots();
    RefreshHistory();
}

// Moves the trail directly behind the tile of the current slot. For slot 2 the trail gets sibling
// index 3, after the tiles 0, 1 and 2. This relies on the slot tiles being the first children of
// the trail's parent, in slot order.
void GearCraftingHistoryView::ReplaceHistory()
{
    if (_gearHistoryWidgets.empty()) {
        return;
    }
    SceneObject& trail = *_gearHistoryWidgets[0]->Owner().Parent();
    trail.SetSiblingIndex(_gearCraftingModel->CurrentGearSlot() + 1);
}

// Leaves the tiles as they are when no soldier is selected or when the soldier has no slots
// configured for the current gear level.
void GearCraftingHistoryView::RefreshSlots()
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    if (!selected) {
        return;
    }
    const uint32_t soldierId = selected->id;
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const std::vector<GearSlotConfig>* slots =
        selected->soldierGearLevelToSoldierGearSlotConfig.Find(progression.gearLevel);
    if (!slots) {
        return;
    }
    // Stops at the shorter of the two lists; tiles beyond the configured slots are not touched.
    for (int k = 0; k < static_cast<int>(slots->size()) && k < static_cast<int>(_gearSlotHistoryWidgets.size()); ++k) {
        const GearSlotConfig& slot = (*slots)[k];
        const CraftableItemStateEnum state = _inventoryService->GetSlotStatForSoldierId(slot, soldierId);
        const Ref<ItemConfig> piece = _gearsConfigModel->gearItemsById.GetOr(slot.gearItemId, nullptr);
        const Ref<Sprite> icon = AssetBundlesHelper::LoadSpriteOrFallback(piece ? piece->iconPath : std::string());
        // Slots count from 0 in the code and from 1 on the screen, so slot 0 is shown as number 1.
        const std::string name = Unicode::ToUpper(
            Strings::Replace("GEAR_SLOT_NUMBER"_key.Get(), "{:SoldierGearSlot}", std::to_string(k + 1)));
        _gearSlotHistoryWidgets[k]->SetTile(k == _gearCraftingModel->CurrentGearSlot(), name,
                                            GetSlotStateTitle(state, slot.levelRequired), icon, state);
    }
}

void GearCraftingHistoryView::RefreshHistory()
{
    if (!_isBound || _gearHistoryWidgets.empty()) {
        return;
    }
    const auto& history = _gearCraftingModel->CraftingHistory();
    const int count = static_cast<int>(history.size());
    SceneObject& trail = *_gearHistoryWidgets[0]->Owner().Parent();
    // A single entry means that the player has not gone into an ingredient yet, so the whole trail
    // is hidden through its parent object.
    if (count < 2) {
        trail.SetActive(false);
        SendEvent("EvBaseCraftTree");
        return;
    }
    trail.SetActive(true);
    const CraftableItemStateEnum slotState = CurrentSlotState();
    const bool isClosed = IsSlotClosed(slotState);
    // The state of the entry above the current step, which colours the line that leads to the
    // step.
    CraftableItemStateEnum previous = CraftableItemStateEnum::LOCKED;
    int quantity = 0;
    // Entry 0 takes no tile, and entries beyond the last tile are not shown: with three tiles, a
    // history of three entries fills two, and one of six fills three.
    const int shown = std::min<int>(count - 1, _gearHistoryWidgets.size());
    for (int i = 1; i <= shown; ++i) {
        const ItemConfig& item = *history[i];
        const ItemConfig& parent = *history[i - 1];
        _gearHistoryWidgets[i - 1]->Owner().SetActive(true);
        SendEvent(fmt::format("EvNavCraftStep_{}", i));
        // The amount a step needs is not stored with the item; it comes from the recipe of the
        // entry above, by looking for this item among its parts.
        if (const ItemRecipeConfig* recipe = _gearsConfigModel->itemRecipesById.Find(parent.id)) {
            for (size_t part = 0; part < recipe->recipeParts.size(); ++part) {
                if (recipe->recipeParts[part] == item.id) {
                    quantity = recipe->recipeQuantities[part];
                }
            }
        }
        // In a closed slot each step and each line stays LOCKED, whatever the player owns.
        CraftableItemStateEnum state = CraftableItemStateEnum::LOCKED;
        if (!isClosed) {
            state = _inventoryService->GetItemState(item.id, static_cast<float>(quantity));
            // A gear piece takes its state from the slot and not from an item count, so the line
            // below it is coloured by the slot's state.
            if (parent.GetType() == TypeOf<GearPieceItemConfig>()) {
                previous = slotState;
            }
        }
        _gearHistoryWidgets[i - 1]->SetItemTile(AssetBundlesHelper::LoadSpriteOrFallback(item.iconPath),
                                                _playerProgressionModel->GetItemQuantity(item.id), quantity, item.id,
                                                QUANTITY_GOAL, state, false);
        if (i - 1 < static_cast<int>(_lineRenderers.size())) {
            // With a single step shown (two entries), a line that would have the FIND colour is
            // drawn as locked; longer trails keep the FIND colour.
            const bool showsFindAsLocked = previous == CraftableItemStateEnum::FIND && count < 3;
            UILineRenderer& line = *_lineRenderers[i - 1];
            line.Owner().SetActive(true);
            line.SetColor(CraftableItemHelper::GetCraftableStateColor(showsFindAsLocked ? CraftableItemStateEnum::LOCKED
                                                                                        : previous));
        }
        // The next line starts at this tile and so takes this tile's state.
        previous = state;
    }
    // Hides what a longer history left behind. Three entries use tiles 0 and 1, so hiding starts
    // at index 2; the lines below follow the same count.
    for (int k = count - 1; k < static_cast<int>(_gearHistoryWidgets.size()); ++k) {
        _gearHistoryWidgets[k]->Owner().SetActive(false);
    }
    for (int k = count - 1; k < static_cast<int>(_lineRenderers.size()); ++k) {
        _lineRenderers[k]->Owner().SetActive(false);
    }
}

std::string GearCraftingHistoryView::GetSlotStateTitle(CraftableItemStateEnum state, int levelRequired) const
{
    switch (state) {
    // A piece that is owned but still locked gets the same title as a locked slot.
    case CraftableItemStateEnum::LOCKED:
    case CraftableItemStateEnum::OWNED_BUT_LOCK:
        return GetLockedSlotTitle(levelRequired);
    case CraftableItemStateEnum::FIND:
        return "FIND"_key.ToUpper();
    case CraftableItemStateEnum::OWNED:
        return "GEAR_EQUIP_READY"_key.ToUpper();
    case CraftableItemStateEnum::EQUIPED:
        return "GEAR_EQUIPPED"_key.ToUpper();
    case CraftableItemStateEnum::CAN_CRAFT:
        return "GEAR_CRAFT_READY"_key.ToUpper();
    default:
        return {};
    }
}

// The required level helps only a player who has the soldier. A soldier that is still locked, or
// has no progression, gives the plain locked title.
std::string GearCraftingHistoryView::GetLockedSlotTitle(int levelRequired) const
{
    const uint32_t soldierId = SelectedSoldierId();
    const Ref<SoldierProgression>* progression = _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId);
    if (!progression || !(*progression)->unlocked) {
        return "LOCKED"_key.ToUpper();
    }
    return Unicode::ToUpper(
        Strings::Replace("GEAR_SLOT_REQUIRED_LEVEL"_key.Get() + " ", "{:SoldierLevel}", std::to_string(levelRequired)));
}

// Closed means that there is nothing to craft for the slot now: it is locked, or its piece is
// already equipped.
bool GearCraftingHistoryView::IsSlotClosed(CraftableItemStateEnum slotState) const
{
    return slotState == CraftableItemStateEnum::LOCKED || slotState == CraftableItemStateEnum::OWNED_BUT_LOCK ||
           slotState == CraftableItemStateEnum::EQUIPED;
}

// Without a current slot the answer is LOCKED, which IsSlotClosed counts as closed, so the trail
// is then drawn as locked.
CraftableItemStateEnum GearCraftingHistoryView::CurrentSlotState() const
{
    const std::optional<GearSlotConfig>& slot = _gearCraftingModel->CurrentGearSlotConfig();
    return slot ? _inventoryService->GetSlotStatForSoldierId(*slot, SelectedSoldierId())
                : CraftableItemStateEnum::LOCKED;
}

// 0 stands for no selected soldier; GetLockedSlotTitle looks that id up with Find and copes with
// no result.
uint32_t GearCraftingHistoryView::SelectedSoldierId() const
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    return selected ? selected->id : 0;
}

} // namespace Halberd
