#pragma once

#include "framework/popups/BasePopup.h"
#include "game/ui/gacha/GachaOddsWidgets.h"

namespace Halberd {

class GearsConfigModel;
class ItemPoolWidget;
class ItemsConfigModel;
class LootReward;
class LootTable;
class LootTablesConfigModel;
class StoreModel;

/// The drop odds of the store model's current gacha: a column for each drop, listing its table's items three to a row
/// and its groups, each with its share of the table. A tap on a group unfolds it in place, and a second folds it.
/// Nothing is drawn here.
class GachaOddsPopup final : public BasePopup<GachaOddsPopup>
{
    DECLARE_TYPE(GachaOddsPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GachaOddsPopup>& type);

    /// The entries of each column, for the tests.
    const std::vector<GachaOddsColumn>& Columns() const { return oddsByColumnIndex; }

    /// What a tap on a group of a column does.
    void RefreshGroup(const GachaOddsLayoutWidget::UIElementInteraction& interaction);

private:
    void Initialize() override;
    void OnDestroy() override;

    void RefreshAll();
    void InitInfiniteScroll();
    void InitColumns();
    void RefreshColumns(int index);
    void RefreshVisibleColumns();
    void RefreshColumnDependingOnIndex(GachaOddsLayoutWidget& tile, int index);
    void PrepareOddsToDisplay(const LootTable& table, int columnIndex, int parentIndex);
    void PrepareOddsToHide(const LootTable& table, int columnIndex, int parentIndex);
    void SplitData(const LootTable& table, std::vector<const LootReward*>& groups,
                   std::vector<const LootReward*>& items) const;
    Ref<GachaOddsGroupUIData> GetGroupData(const LootReward& group, float sumOdds, bool isSubGroup) const;
    Ref<GachaOddsUIData> GetItemData(const LootReward& item, float sumOdds) const;
    bool IsGroupSelected(uint32_t lootTableId, int columnIndex) const;

    Handle<CustomText> _nbDropTitle;
    Handle<CustomText> _gachaTitle;
    Handle<InfiniteScrollBehaviour> infiniteScrollBehaviour;
    Ref<HorizontalInfiniteScrollView<GachaOddsLayoutWidget>> infiniteScroll;

    Handle<ItemsConfigModel> itemModel;
    Handle<GearsConfigModel> gearModel;
    Handle<StoreModel> storeModel;
    Handle<LootTablesConfigModel> lootTableModel;
    std::vector<GachaOddsColumn> oddsByColumnIndex;
};

/// One rarity of the current gacha: its title, its description and every reward that it can give.
class GachaCategoryInfoPopup final : public BasePopup<GachaCategoryInfoPopup>
{
    DECLARE_TYPE(GachaCategoryInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GachaCategoryInfoPopup>& type);

private:
    void Initialize() override;
    void RefreshAll();
    Task<> RefreshRewardDelayed();
    void RefreshRewards();

    Handle<CustomText> _headerTitle;
    Handle<CustomText> _headerDescription;
    Handle<ItemPoolWidget> _rewardList;

    Handle<StoreModel> storeModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
};

} // namespace Halberd
