/*
 * Draws one day of the login calendar and pools such days. The pool makes each day's nested reward
 * tile as the day is added, so SetCalendarTile can rely on it and only fills it in. A fill picks
 * one of three looks, with collected ahead of upcoming and upcoming ahead of normal, and recolours
 * the same images in each. Every look also sends an event named after the tile's own scene object.
 */
#include "game/ui/login-rewards/CalendarItemTileWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {

void CalendarItemTileWidget::Describe(TypeBuilder<CalendarItemTileWidget>& type)
{
    type.Field("itemTileTemplate", &Self::_itemTileTemplate).Required();
    type.Field("itemParent", &Self::_itemParent).Required();
    type.Field("dayText", &Self::_dayText).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("texture", &Self::_texture).Required();
    type.Field("checkImage", &Self::_checkImage).Required();
    type.Field("corners", &Self::_corners).Required();
    type.Field("backImage", &Self::_backImage).Required();
    type.Field("collectedGlow", &Self::_collectedGlow).Required();
}

void CalendarItemTileWidget::InitTile()
{
    SceneObject& tile = Instantiate(*_itemTileTemplate, _itemParent.Get());
    tile.transform.SetLocalScale(Math::ONE);
    RectTransform& rect = RectTransform::Of(tile);
    // With pivot and both anchors at the centre and no offset, the reward tile stays centred in
    // its parent whatever the size of either.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    // SetCalendarTile uses this handle without a check, so InitTile has to run before the first
    // fill.
    _itemTileWidget = &tile.RequireComponent<ItemTileWidget>();
    _itemTileWidget->HideBackground(true);
}

void CalendarItemTileWidget::SetCalendarTile(Ref<Sprite> icon, const std::string& day, int quantity, uint32_t itemID,
                                             bool isUpcomingReward, bool isToday, bool isCollected)
{
    _itemTileWidget->SetItemTile(std::move(icon), quantity, itemID, 0, true);
    _dayText->SetText(day);
    // Tiles are filled again on later refreshes, so both scales go back to one each time.
    _itemTileWidget->Owner().transform.SetLocalScale(Math::ONE);
    _background->Owner().transform.SetLocalScale(Math::ONE);

    // The order of the tests matters: a day flagged as upcoming that has been collected since
    // takes the collected look, not the gold one.
    if (isCollected) {
        _background->SetColor(CustomColorHelper::PUR_WHITE_ALPHA);
        _dayText->SetColor(CustomColorHelper::VALID_GREEN_02);
        _texture->SetColor(CustomColorHelper::CALENDAR_TEXTURE_COLLECTED);
        _corners->SetColor(CustomColorHelper::CALENDAR_CORNERS_COLLECTED);
        _itemTileWidget->SetDisable();
        _itemTileWidget->SetDisableFeedback(true);
        _checkImage->SetActive(true);
        _backImage->SetActive(false);
        _collectedGlow->SetActive(true);
        SendEvent("EvCalendarItemCollected");
    } else if (isUpcomingReward) {
        _background->SetColor(CustomColorHelper::PUR_WHITE);
        _dayText->SetColor(CustomColorHelper::LIGHT_YELLOW);
        _texture->SetColor(CustomColorHelper::CALENDAR_TEXTURE_GOLD);
        _corners->SetColor(CustomColorHelper::LIGHT_YELLOW);
        _itemTileWidget->SetEnable();
        _backImage->SetActive(true);
        _checkImage->SetActive(false);
        _collectedGlow->SetActive(false);
        SendEvent("EvCalendarItemUpcoming");
    } else {
        _background->SetColor(CustomColorHelper::PUR_WHITE);
        _dayText->SetColor(CustomColorHelper::PUR_WHITE);
        _texture->SetColor(CustomColorHelper::CALENDAR_TEXTURE_BLUE);
        _corners->SetColor(CustomColorHelper::CALENDAR_CORNERS_BLUE);
        _itemTileWidget->SetEnable();
        _checkImage->SetActive(false);
        _backImage->SetActive(false);
        _collectedGlow->SetActive(false);
        SendEvent("EvCalendarItemNormal");
    }
    // The border does not depend on the look, so today keeps it after its reward is collected.
    _border->SetActive(isToday);
    _itemId = itemID;
    SendEvent("EvCalendarItemToday");
}

void CalendarItemTileWidget::SendEvent(std::string_view suffix) const
{
    // The object's name comes first: a tile named "Day" in the normal look sends
    // "DayEvCalendarItemNormal". Renaming the object therefore changes the events it sends.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = Owner().Name() + std::string(suffix)});
}

void CalendarTilePoolWidget::AddTile(int index, const std::monostate& args)
{
    // The base class has to append the new tile first, because back() on the next line must find
    // it.
    Super::AddTile(index, args);
    _tiles.back()->InitTile();
}

} // namespace Halberd
