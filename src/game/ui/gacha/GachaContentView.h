#pragma once

#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "game/data/items/ItemConfig.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/ui/store/AbstractStoreContentView.h"

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class CustomText;
class HB_BaseButton;
class HB_StandardButton;
class BasicItemPoolWidget;
class ItemTileWidget;
class StoreTileWidget;

/// One rarity of a gacha: its title and description, up to four of the rewards that it can give with their ranges, and
/// a button to the category's information.
class GachaCategoryWidget final : public AbstractWidget
{
    DECLARE_TYPE(GachaCategoryWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GachaCategoryWidget>& type);

    void Init(int categoryIndex);

    /// `loots` holds the least and the most of each item, in the same order.
    void SetGachaCategory(const std::string& rarityTitle, const std::string& rarityDescription,
                          const std::vector<Ref<ItemConfig>>& items, const std::vector<Vector2Int>& loots);

    /// With the category's index.
    Signal<int>& infoButtonClicked() { return _infoButtonClicked; }

private:
    void OnInfoButtonClicked(int state);

    Handle<CustomText> _title;
    Handle<CustomText> _detailText;
    Handle<RectTransform> _itemTileParent;
    Ref<Template> _itemTileTemplate;
    Handle<HB_BaseButton> _infoButton;
    Handle<BasicItemPoolWidget> _itemPool;

    int _categoryIndex = 0;
    Signal<int> _infoButtonClicked;
};

/// One gacha offer before it is bought: its tile, title and description, a panel for each of its rarities and, when its
/// first loot table publishes them, the odds. The buy button buys the store model's current offer, which is this one;
/// the purchase's answer starts the crate's opening.
class GachaContentView final : public AbstractStoreContentView<GachaContentView>
{
    DECLARE_TYPE(GachaContentView, AbstractStoreContentView);

public:
    static void Describe(TypeBuilder<GachaContentView>& type);

    static constexpr int NB_ITEM_DISPLAYED_PER_CATEGORY = 4;

    void RefreshAll();

private:
    void Initialize() override;
    void OnDestroy() override;
    void SpecificQuantityRefresh(int, int) override {}
    void SpecificBonusesRefresh(const std::vector<StoreOfferBonus>&) override {}
    void SetCurrencyHeader(const ItemConfig& currencyConfig) override;
    void HideCurrencyHeader() override;
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots) override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void OnCurrentPopupChanged(IPopup* popup);
    void RefreshGachaOffer();
    void RefreshCategories();
    bool DisplaysOdds() const;
    void OnCategoryInfoButtonClicked(int categoryIndex);
    void OnGachaOddsButtonClicked(int state);

    Handle<CustomText> _description;
    Handle<StoreTileWidget> _gachaOffer;
    std::vector<Handle<GachaCategoryWidget>> _categoryWidgets;
    Handle<HB_StandardButton> _gachaOddsButton;

    OrderedMap<int, std::vector<Ref<ItemConfig>>> categoryToItemConfigs;
    OrderedMap<int, std::vector<Vector2Int>> categoryToItemLoots;
};

} // namespace Halberd
