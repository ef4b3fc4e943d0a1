#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "game/data/gacha/GachaOddsUIData.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;

/// The entries of one column of the odds, in display order: item rows and groups, unfolded groups followed by theirs.
using GachaOddsColumn = std::vector<Ref<IGachaOddsUIData>>;

/// An item tile that also tells its odds.
class GachaOddsItemTileWidget final : public ItemTileWidget
{
    DECLARE_TYPE(GachaOddsItemTileWidget, ItemTileWidget);

public:
    static void Describe(TypeBuilder<GachaOddsItemTileWidget>& type);

    void SetItemTileWithOdds(Ref<Sprite> icon, int minQuantity, int maxQuantity, uint32_t itemId, int mask, float odds);

private:
    Handle<CustomText> _oddsText;
};

/// A line of up to three item tiles with their odds.
class GachaOddsItemRowWidget final : public Component
{
    DECLARE_TYPE(GachaOddsItemRowWidget, Component);

public:
    static void Describe(TypeBuilder<GachaOddsItemRowWidget>& type);

    static constexpr int ITEM_PER_ROW = 3;
    static constexpr int ITEM_TILE_MASK = 37;

    /// Names each tile after a counter of the whole run, so that their UI events stay apart.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void SetContent(GachaOddsItemRowUIData& data);

private:
    std::vector<Handle<GachaOddsItemTileWidget>> itemTiles;
    bool _isInitialized = false;
};

/// A nested table of the odds, which a tap unfolds or folds.
class GachaOddsGroupWidget final : public Component
{
    DECLARE_TYPE(GachaOddsGroupWidget, Component);

public:
    static void Describe(TypeBuilder<GachaOddsGroupWidget>& type);

    static constexpr char IS_SELECTED_ANIMATION_KEY[] = "IsSelected";

    using ClickedCallback = Delegate<void(uint32_t lootTableId, bool isSelected)>;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void SetContent(const GachaOddsGroupUIData& data);
    void OnGroupClicked(int state);

    /// Every listener of the group's taps.
    std::vector<ClickedCallback> OnClicked;

private:
    void ShowSelection();

    Handle<CustomText> title;
    Handle<CustomText> oddsText;
    Handle<CustomText> quantityText;
    Handle<Image> itemTypeImage;
    Handle<HB_BaseButton> button;
    Handle<Animator> animator;

    uint32_t lootTableId = 0;
    bool _isInitialized = false;
    bool IsSelected = false;
};

/// One line of a column: a group, a sub-group or a row of items.
class GachaOddsScrollItem final : public InfiniteScrollItem
{
    DECLARE_TYPE(GachaOddsScrollItem, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<GachaOddsScrollItem>& type);

    void InitTile(const GachaOddsGroupWidget::ClickedCallback& callback);
    void SetWidgetContent(IGachaOddsUIData& entry);
    void UnbindTile();

private:
    void SetGroupContent(GachaOddsGroupUIData& entry);
    void SetItemRowContent(GachaOddsItemRowUIData& entry);

    Handle<GachaOddsGroupWidget> group;
    Handle<GachaOddsGroupWidget> subGroup;
    Handle<GachaOddsItemRowWidget> itemRow;
};

/// One column of the odds: one drop of the gacha, as a recycling list of its entries.
class GachaOddsLayoutWidget final : public InfiniteScrollItem
{
    DECLARE_TYPE(GachaOddsLayoutWidget, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<GachaOddsLayoutWidget>& type);

    /// What a tap on a group says to the popup.
    struct UIElementInteraction
    {
        int GroupIndex = 0;
        int ColumnIndex = 0;
        uint32_t LootTableId = 0;
        bool IsSelected = false;
    };

    using GroupClickedCallback = Delegate<void(const UIElementInteraction&)>;

    void Init(GroupClickedCallback callback);

    /// The list is the popup's own, which unfolding edits in place.
    void SetWidgetContent(int columnIndex, const std::string& columnTitle, GachaOddsColumn& entries);
    void RefreshGachaOdds(int index);
    int Index() const { return index; }

private:
    void OnDestroy() override;
    void InitInfiniteScroll();
    void InitTiles();
    void RefreshVisibleTiles();
    void RefreshTileDependingOnIndex(GachaOddsScrollItem& line, int entryIndex);
    void OnGroupClicked(uint32_t lootTableId, bool isSelected);
    void UnbindTiles();
    Task<> ScrollAtEndOfFrame(int entryIndex);

    Handle<CustomText> _title;
    Handle<InfiniteScrollBehaviour> infiniteScrollBehaviour;
    Ref<VerticalInfiniteScrollView<GachaOddsScrollItem>> infiniteScroll;
    GroupClickedCallback groupClicked;
    GachaOddsColumn* oddsToDisplay = nullptr;
    int index = -1;
};

/// An odds tile with a hook for a tooltip: a press tells its category and rate.
class GachaOddsItemWidget final : public Component
{
    DECLARE_TYPE(GachaOddsItemWidget, Component);

public:
    static void Describe(TypeBuilder<GachaOddsItemWidget>& type);

    void Init();
    void SetOddsItem(uint32_t itemTypeID, Ref<Sprite> icon, float chances);

    Signal<bool, Transform&> onTilePressed;
    Signal<uint32_t, float> onSetToolTipInfo;

private:
    void OnDestroy() override;
    void OnTilePressed(bool isPressed);

    Handle<CustomText> _oddsValue;
    Handle<Image> _itemTypeImage;
    Handle<HB_BaseButton> _tileButton;
    uint32_t _oddsCategoryID = 0;
    float _dropRate = 0;
};

} // namespace Halberd
