#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/items/CraftableItemStateEnum.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;
class ItemTileWidget;
class StatUpgradeLineWidget;

/// An item tile with a state icon on top: a material of a weapon, or a part of a gear piece to craft.
class CraftItemTileWidget final : public Component
{
    DECLARE_TYPE(CraftItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<CraftItemTileWidget>& type);

    /// Makes the item tile; the index is not used.
    void Init(int slotIndex);
    void SetItemTile(Ref<Sprite> icon, int quantity, int secondQuantity, uint32_t itemId, int mask,
                     CraftableItemStateEnum craftingState, bool triggerFind);
    void SetDisabledAspect();
    void SetEnabledAspect();

    /// The opacity of a tile that looks disabled.
    static constexpr float DISABLED_ALPHA = 0.35f;

    ItemTileWidget& ItemTile() const;

private:
    Handle<Image> _stateIcon;
    Ref<Template> _itemTileTemplate;
    Ref<Sprite> _findIcon;
    Ref<Sprite> _equipedIcon;
    Handle<ItemTileWidget> _itemTile;
    Handle<CanvasGroup> _canvasGroup;
};

/// One gear slot of the crafting history: its name, icon and state, a border that marks the slot in focus, and the
/// UI events that play its looks. A slot that was hidden while its events went out sends them again when it shows.
class GearSlotHistoryWidget final : public Component
{
    DECLARE_TYPE(GearSlotHistoryWidget, Component);

public:
    static void Describe(TypeBuilder<GearSlotHistoryWidget>& type);

    void Init(int slotNumber);
    void SetTile(bool isFocused, const std::string& gearName, const std::string& gearStateName, Ref<Sprite> gearIcon,
                 CraftableItemStateEnum gearState);

    /// The events of the last SetTile, in the order sent.
    const std::vector<std::string>& EventsToFire() const { return _eventsToFire; }

    /// With the slot's number, when it is tapped.
    Signal<int> onClicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnTileClicked(int) { onClicked.Execute(_slotNumber); }
    void SetStateLook(Color textColor, Color iconColor, const Ref<Sprite>& icon);
    void SendEvents() const;

    Handle<Image> _background;
    Handle<Image> _border;
    Handle<Image> _gearIcon;
    Handle<Image> _gearStateIcon;
    Handle<Text> _slotName;
    Handle<Text> _slotStateName;
    Handle<HB_BaseButton> _tileButton;
    Ref<Sprite> _findIcon;
    Ref<Sprite> _equipIcon;
    Ref<Sprite> _addIcon;
    Ref<Sprite> _lockIcon;

    int _slotNumber = 0;
    std::vector<std::string> _eventsToFire;
};

/// How a gear piece changes the soldier's statistics: a column of lines, filled from the top and hidden below.
class GearStatsChangeWidget final : public Component
{
    DECLARE_TYPE(GearStatsChangeWidget, Component);

public:
    static void Describe(TypeBuilder<GearStatsChangeWidget>& type);

    void SetStatLine(int index, float statBase, float statResult, const std::string& statNameKey);
    void SetBonusLine(int index, float bonus, const std::string& statNameKey);
    /// From `index` to the end.
    void HideStatLines(int index);

    std::vector<Handle<StatUpgradeLineWidget>> statLines;
};

} // namespace Halberd
