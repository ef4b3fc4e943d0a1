#pragma once

#include "engine/scene/Template.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class ItemTileWidget;

/// One day of the login calendar: its reward and its number, with a look for a day collected, a highlighted reward
/// ahead, or any other day, and a border for today.
class CalendarItemTileWidget final : public Component
{
    DECLARE_TYPE(CalendarItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<CalendarItemTileWidget>& type);

    /// Makes the reward's tile; once, when the pool makes the day.
    void InitTile();
    void SetCalendarTile(Ref<Sprite> icon, const std::string& day, int quantity, uint32_t itemID, bool isUpcomingReward,
                         bool isToday, bool isCollected);

    uint32_t ItemId() const { return _itemId; }
    void SetItemId(uint32_t itemId) { _itemId = itemId; }

private:
    void SendEvent(std::string_view suffix) const;

    Ref<Template> _itemTileTemplate;
    Handle<SceneObject> _itemParent;
    Handle<CustomText> _dayText;
    Handle<Image> _background;
    Handle<SceneObject> _border;
    Handle<Image> _texture;
    Handle<SceneObject> _checkImage;
    Handle<Image> _corners;
    Handle<SceneObject> _backImage;
    Handle<SceneObject> _collectedGlow;

    Handle<ItemTileWidget> _itemTileWidget;
    uint32_t _itemId = 0;
};

/// The days of the calendar; a new day makes its reward tile at once.
class CalendarTilePoolWidget final : public TilePoolWidget<CalendarItemTileWidget>
{
    DECLARE_TYPE(CalendarTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const std::monostate& args) override;
};

} // namespace Halberd
