/*
 * Declares the tile that stands for one order: a click on it reports an order id, and its looks
 * are set from outside through a few calls. The popup initialises it once with an id and an icon,
 * binds onSelectOrder, then on each refresh sets its state, locks it or hides it. The tile takes
 * no decision on whether an order may be picked.
 */
#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BadgeNotificationWidget;
class CustomText;
class HB_BaseButton;
class SwapColorMaterialBehaviour;
class TutorialElementView;
class UIChromaticBehaviour;

/// One order in the order panel of the pick order popup. It holds no rule: the popup dresses it on every refresh and
/// hears its clicks.
class OrderTileWidget final : public AbstractWidget
{
    DECLARE_TYPE(OrderTileWidget, AbstractWidget);

public:
    enum class OrderState
    {
        UNEQUIPPED,
        /// Equipped in a slot.
        CURRENT_ORDER,
        OTHER_ORDER
    };

    static constexpr const char* TUTO_ITEM_PREFIX = "select_order";

    static void Describe(TypeBuilder<OrderTileWidget>& type);

    void InitOrderTile(uint32_t orderId, Ref<Sprite> icon);
    void SetActive(bool isActive);
    // For an equipped order the popup passes the slot number counted from one as stateText, such
    // as "2" for slot index 1; for an unequipped one the text is empty.
    void SetOrderTile(OrderState state, const std::string& stateText, bool isSelected);
    // The popup calls SetOrderTile with UNEQUIPPED just before this, so a lock is applied on top
    // of a plain tile.
    void LockOrderTile(bool isSelected, const std::string& lockText);
    void SetTutorialElement();

    uint32_t OrderId() const { return _orderId; }
    BadgeNotificationWidget& BadgeNotificationRoot() const;

    Signal<uint32_t> onSelectOrder;

private:
    void OnDestroy() override;
    void OnTileClicked(int);
    void SendUIEvent(std::string_view suffix) const;
    void SetBorder(bool isSelected);

    Ref<Sprite> _normalBackground;
    Ref<Sprite> _selectedBackground;
    Handle<SceneObject> _selectionBackground;
    Handle<Image> _icon;
    Handle<Image> _lockIcon;
    Handle<Image> _background;
    Handle<Image> _border;
    Handle<CustomText> _stateText;
    Handle<CustomText> _lockText;
    Handle<HB_BaseButton> _tileButton;
    Handle<Animator> _animator;
    Handle<UIChromaticBehaviour> _glitchEffect;
    Handle<SwapColorMaterialBehaviour> _swapMaterial;
    Handle<BadgeNotificationWidget> _badgeNotificationRoot;
    Handle<TutorialElementView> _tutorialElement;

    uint32_t _orderId = 0;
};

} // namespace Halberd
