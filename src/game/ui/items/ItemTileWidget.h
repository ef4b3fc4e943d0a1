#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/ui/info-tooltips/IItemId.h"

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CanvasGroupMotionTween;
class CustomText;
class MotionGroup;
class ScaleMotionTween;
class SwapColorMaterialBehaviour;
class TutorialElementView;

/// The tile of one item: its icon, one or two quantities, an optional band with a gauge on top, a tier, a border and
/// a glow. It draws only what it is told; a companion view listens to `tileSetted` and dresses it for its item.
class ItemTileWidget : public Component, public IItemId
{
    DECLARE_TYPE(ItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<ItemTileWidget>& type);

    /// The second text of a goal or a stock.
    static constexpr Color QUANTITY_BLUE{0.3215686f, 0.5686275f, 0.7647059f, 1};
    static constexpr Color SECOND_TEXT_GREY{0.54901963f, 0.54901963f, 0.54901963f, 1};
    static constexpr float SHORT_OF_GOAL_SCALE = 1.2f;

    uint32_t ItemId() const override { return _itemId; }
    /// The text that names the item, on the tiles that have one.
    CustomText* ItemNameText() const;
    virtual void SetItemId(uint32_t itemId) { _itemId = itemId; }

    virtual void SetItemTile(Ref<Sprite> icon, int quantity, uint32_t itemId, int mask, bool isUnlocked);
    virtual void SetItemTileWithRange(Ref<Sprite> icon, int minQuantity, int maxQuantity, uint32_t itemId, int mask,
                                      bool isUnlocked);
    virtual void SetItemTile(Ref<Sprite> icon, int quantity, int secondQuantity, uint32_t itemId, int mask,
                             CraftableItemStateEnum craftingState, bool isUnlocked);

    virtual void SetQuantity(int quantity);
    virtual void SetQuantity(int minQuantity, int maxQuantity);
    /// The first quantity flag of the mask decides, in the order goal, stock, range, threshold.
    virtual void SetQuantity(int quantity, int secondQuantity, int mask);

    /// A gauge value below 0 hides the gauge and colours the whole band.
    void SetTileTop(Color backgroundColor, Color textColor, const ReadableText& topText, float gaugeValue);
    void HideTop(bool hide);
    void SetTier(const std::string& tier);
    void HideTier(bool hide);
    /// Written where the tile has a label for the item's name; a reward list names what each tile brings.
    void SetItemName(const ReadableText& name);
    void HideBackground(bool hide);

    void SetDisable();
    void SetEnable();
    void SetDisableFeedback(bool shouldLookDisabled);

    void SetBorder(CraftableItemStateEnum craftingState);
    void HideBorder();
    void SetBorderColor(Color color);
    void EnableBorderGlow(Color color);
    void DisableBorderGlow();

    /// For the tile's appearance motion: the pool hides the tiles that it reveals.
    void OnMotionStart();

    Signal<ItemTileWidget&>& tileSetted() { return _tileSetted; }
    Image* itemIcon() const;
    CustomText& itemText() const;
    int mask() const { return _mask; }
    CraftableItemStateEnum CraftingState() const { return craftingState; }

    Handle<ScaleMotionTween> scaleMotionTween;
    Handle<CanvasGroupMotionTween> canvasGroupMotionTween;
    Handle<MotionGroup> motionGroup;
    Handle<SwapColorMaterialBehaviour> itemSwapColorMaterialBehaviour;
    CraftableItemStateEnum craftingState = CraftableItemStateEnum::NULL_STATE;

private:
    void OnCreate() override;

    void SetItemTile(Ref<Sprite> icon, uint32_t itemId, int mask, bool isUnlocked,
                     CraftableItemStateEnum tileCraftingState);
    void SetGreyedIcon(bool isGreyed);
    void ShowSecondText(bool isShown);
    void SetItemText(const std::string& text, Color color, float scale);

    Handle<Image> _topGauge;
    Handle<Image> _topBackground;
    Handle<CustomText> _topText;
    Handle<Image> _itemIcon;
    Handle<CustomText> _tierText;
    Handle<CustomText> _itemName;
    Handle<CustomText> _itemText;
    Handle<CustomText> _secondItemText;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _border;
    Handle<Image> _borderGlow;
    Handle<TutorialElementView> _tutorialElementView;

    Handle<Image> _background;
    uint32_t _itemId = 0;
    int _mask = 0;
    Signal<ItemTileWidget&> _tileSetted;
};

} // namespace Halberd
