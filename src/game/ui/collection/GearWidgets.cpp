/*
 * Drives three pieces of the gear and crafting UI: an item tile with a state icon, a slot of the
 * crafting history and a column of stat changes. The item tile is instantiated at run time, so
 * Init must come before the calls that fill or fade it. The history slot rebuilds its list of UI
 * events on each SetTile, sends it, and sends it again when the slot is enabled. The stat column
 * shows a line as it is filled and hides the rest on request.
 */
#include "game/ui/collection/GearWidgets.h"

#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {

using namespace CustomColorHelper;

namespace {

/// Where the item tile stands among the widget's children: above the backdrop, below the state icon.
constexpr int ITEM_TILE_SIBLING_INDEX = 6;

} // namespace

void CraftItemTileWidget::Describe(TypeBuilder<CraftItemTileWidget>& type)
{
    type.Field("stateIcon", &Self::_stateIcon).Required();
    type.Field("itemTileTemplate", &Self::_itemTileTemplate).Required();
    type.Field("findIcon", &Self::_findIcon).Required();
    type.Field("equipedIcon", &Self::_equipedIcon).Required();
    type.Field("canvasGroup", &Self::_canvasGroup).Required();
}

void CraftItemTileWidget::Init(int)
{
    SceneObject& object = Instantiate(*_itemTileTemplate, &Owner());
    const std::string& ownName = Owner().Name();
    // The suffix is the text between the first two underscores, or up to the end if there is just
    // one. "Slot_3_Left" has them at 4 and 6 and gives "_3", and so does "Slot_3". Without an
    // underscore the item tile keeps its own name.
    if (const size_t first = ownName.find('_'); first != std::string::npos) {
        // The same suffix as this widget's keeps the item tile's UI events apart from its neighbours'.
        const size_t second = ownName.find('_', first + 1);
        object.SetName(object.Name() + "_" +
                       ownName.substr(first + 1, second == std::string::npos ? second : second - first - 1));
    }
    object.SetSiblingIndex(ITEM_TILE_SIBLING_INDEX);
    auto& rect = RectTransform::Of(object);
    // The vertical anchors meet at 0.5, which ties the tile to the middle of its parent's height
    // whatever the template holds, while the horizontal ones are kept.
    rect.SetAnchors({rect.AnchorMin().x, 0.5f}, {rect.AnchorMax().x, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    object.transform.SetLocalScale(Math::ONE);
    object.transform.SetLocalRotation(Math::IDENTITY);
    _itemTile = &object.RequireComponent<ItemTileWidget>();
    _itemTile->SetEnable();
}

// Valid only after Init, which sets the handle.
ItemTileWidget& CraftItemTileWidget::ItemTile() const
{
    return *_itemTile;
}

void CraftItemTileWidget::SetItemTile(Ref<Sprite> icon, int quantity, int secondQuantity, uint32_t itemId, int mask,
                                      CraftableItemStateEnum craftingState, bool triggerFind)
{
    _itemTile->SetItemTile(std::move(icon), quantity, secondQuantity, itemId, mask, craftingState, true);
    _stateIcon->Owner().SetAsLastSibling();

    Image& stateIcon = *_stateIcon;
    switch (craftingState) {
    case CraftableItemStateEnum::FIND:
        // The sprite and colour are set only if the mark will show. Otherwise the icon is hidden
        // with its old look, which the next visible state replaces.
        if (triggerFind) {
            stateIcon.SetSprite(_findIcon);
            stateIcon.SetColor(ACTIVE_BLUE);
        }
        stateIcon.Owner().SetActive(triggerFind);
        break;
    case CraftableItemStateEnum::CAN_CRAFT:
        stateIcon.Owner().SetActive(false);
        _itemTile->SetEnable();
        break;
    case CraftableItemStateEnum::EQUIPED:
        stateIcon.SetSprite(_equipedIcon);
        stateIcon.SetColor(VALID_GREEN);
        stateIcon.Owner().SetActive(true);
        _itemTile->SetEnable();
        break;
    default:
        stateIcon.Owner().SetActive(false);
        break;
    }

    // The block around the quantity is hidden for an equipped part and shown for any other state,
    // so a reused tile gets its figures back.
    if (SceneObject* quantityBlock = _itemTile->itemText().Owner().Parent()) {
        quantityBlock->SetActive(craftingState != CraftableItemStateEnum::EQUIPED);
    }
}

/// A material that a recipe does not need stands faded, its find mark too, so that its figures read as no need.
void CraftItemTileWidget::SetDisabledAspect()
{
    _itemTile->SetDisable();
    _canvasGroup->SetAlpha(DISABLED_ALPHA);
}

// Undoes both halves of SetDisabledAspect. SetItemTile does not touch the canvas group, so a faded
// tile that is reused needs this call to become opaque again.
void CraftItemTileWidget::SetEnabledAspect()
{
    _itemTile->SetEnable();
    _canvasGroup->SetAlpha(1);
}

void GearSlotHistoryWidget::Describe(TypeBuilder<GearSlotHistoryWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("gearIcon", &Self::_gearIcon).Required();
    type.Field("gearStateIcon", &Self::_gearStateIcon).Required();
    type.Field("slotName", &Self::_slotName).Required();
    type.Field("slotStateName", &Self::_slotStateName).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("findIcon", &Self::_findIcon).Required();
    type.Field("equipIcon", &Self::_equipIcon).Required();
    type.Field("addIcon", &Self::_addIcon).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
}

void GearSlotHistoryWidget::OnCreate()
{
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
}

void GearSlotHistoryWidget::OnDestroy()
{
    // The button can be destroyed before this widget, so its handle is tested first.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
    onClicked.Dispose();
}

void GearSlotHistoryWidget::OnEnable()
{
    // Before the first SetTile the list is empty and nothing is sent.
    SendEvents();
}

void GearSlotHistoryWidget::Init(int slotNumber)
{
    _slotNumber = slotNumber;
}

// Fills the texts and the icon, then builds the event list from scratch: the slot's focus event, a
// lock event if the state has one, and last the shared event of the focused slot. A focused slot
// named "Gear1" that is LOCKED sends "Gear1EvTileFocusedBlue", "Gear1EvTileLock" and "EvGearLock".
void GearSlotHistoryWidget::SetTile(bool isFocused, const std::string& gearName, const std::string& gearStateName,
                                    Ref<Sprite> gearIcon, CraftableItemStateEnum gearState)
{
    _slotName->SetText(gearName);
    _gearIcon->SetSprite(std::move(gearIcon));
    _slotStateName->SetText(gearStateName);
    _eventsToFire.clear();

    _background->SetColor(PUR_WHITE);
    _border->SetColor(isFocused ? ACTIVE_BLUE : DISABLE_GREY);
    const std::string& name = Owner().Name();
    _eventsToFire.push_back(name + (isFocused ? "EvTileFocusedBlue" : "EvTileNotFocused"));

    std::string focusedEvent;
    switch (gearState) {
    case CraftableItemStateEnum::LOCKED:
        SetStateLook(ALERT_RED, DISABLE_GREY, _lockIcon);
        _eventsToFire.push_back(name + "EvTileLock");
        focusedEvent = "EvGearLock";
        break;
    case CraftableItemStateEnum::FIND:
        SetStateLook(ACTIVE_BLUE, ACTIVE_BLUE, _findIcon);
        focusedEvent = "EvGearFind";
        break;
    case CraftableItemStateEnum::OWNED:
    case CraftableItemStateEnum::CAN_CRAFT:
        SetStateLook(SUN_YELLOW, SUN_YELLOW, _addIcon);
        // A craftable slot in focus swaps the blue border set above for a yellow one. Its yellow
        // event follows the blue one in the list and does not replace it.
        if (isFocused) {
            _border->SetColor(SUN_YELLOW);
            _eventsToFire.push_back(name + "EvTileFocusedYellow");
        }
        focusedEvent = "EvGearCraft";
        break;
    case CraftableItemStateEnum::OWNED_BUT_LOCK:
        SetStateLook(ALERT_RED, DISABLE_GREY, _lockIcon);
        _eventsToFire.push_back(name + "EvTileOwnedButLock");
        focusedEvent = "EvGearOwnedLock";
        break;
    case CraftableItemStateEnum::EQUIPED:
        SetStateLook(VALID_GREEN, VALID_GREEN, _equipIcon);
        focusedEvent = "EvGearEquiped";
        break;
    // A state without a case keeps the state icon and text colour of the previous call and sends
    // just the focus event.
    default:
        break;
    }
    // These event names carry no slot name, so they are kept to the focused slot; otherwise
    // several slots would send them and none could be told apart.
    if (isFocused && !focusedEvent.empty()) {
        _eventsToFire.push_back(focusedEvent);
    }
    SendEvents();
}

// Text and icon take separate colours because a locked slot has red text beside a grey icon.
void GearSlotHistoryWidget::SetStateLook(Color textColor, Color iconColor, const Ref<Sprite>& icon)
{
    _slotStateName->SetColor(textColor);
    _gearStateIcon->SetColor(iconColor);
    _gearStateIcon->SetSprite(icon);
}

// The list stays in place after sending, since OnEnable goes through it again.
void GearSlotHistoryWidget::SendEvents() const
{
    for (const std::string& eventName : _eventsToFire) {
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = true});
    }
}

void GearStatsChangeWidget::Describe(TypeBuilder<GearStatsChangeWidget>& type)
{
    type.Field("statLines", &Self::statLines).Required();
}

// The index must be that of an existing line. Filling a line also shows it, so one hidden by an
// earlier HideStatLines comes back.
void GearStatsChangeWidget::SetStatLine(int index, float statBase, float statResult, const std::string& statNameKey)
{
    StatUpgradeLineWidget& line = *At(statLines, index);
    line.SetStatLine(statBase, statResult, statNameKey);
    line.Owner().SetActive(true);
}

void GearStatsChangeWidget::SetBonusLine(int index, float bonus, const std::string& statNameKey)
{
    StatUpgradeLineWidget& line = *At(statLines, index);
    line.SetBonusLine(bonus, statNameKey);
    line.Owner().SetActive(true);
}

void GearStatsChangeWidget::HideStatLines(int index)
{
    for (int position = std::max(index, 0); position < std::ssize(statLines); ++position) {
        statLines[position]->Owner().SetActive(false);
    }
}

} // namespace Halberd
