#pragma once

#include "engine/scene/Template.h"
#include "game/ui/store/AbstractStoreContentView.h"

namespace Engine {
class Graphic;
}

namespace Halberd {

class BonusItemTileWidget;
class CurrencyWidget;
class ItemTileWidget;
template <class T, class Args>
class TilePoolWidget;

/// A resource offer, in a popup: its name and picture, the player's stock of its currency, and what it gives with its
/// first-buy bonus. Its buy button buys it; then the popup gives way to what was received.
class StoreCurrencyPopup final : public AbstractStoreContentView<StoreCurrencyPopup>
{
    DECLARE_TYPE(StoreCurrencyPopup, AbstractStoreContentView<StoreCurrencyPopup>);

public:
    static void Describe(TypeBuilder<StoreCurrencyPopup>& type);

    /// The contextual offer is cleared this long after the popup closes, in seconds of game time.
    static constexpr float CONTEXTUAL_OFFER_CLEAR_DELAY = 1;

    int Priority() const override { return PopupPriority::HIGH; }

private:
    void OnCreate() override;
    void Initialize() override;
    void OnDestroy() override;
    void CommonRefresh() override;
    void RefreshTitle() override;
    void SpecificQuantityRefresh(int quantity, int bonus) override;
    void SpecificBonusesRefresh(const std::vector<StoreOfferBonus>& bonuses) override;
    void SetCurrencyHeader(const ItemConfig& currencyConfig) override;
    void HideCurrencyHeader() override;
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots) override;

    void UnbindCallBacks();
    void PopupClosed(IPopup& popup);
    uint32_t ShownItemId() const;

    Handle<CurrencyWidget> _headerCurrencyPanel;
    Handle<SceneObject> _bonusItemTileParent;
    Ref<Template> _bonusItemTileTemplate;
    Handle<ItemTileWidget> _purchasedItemTile;
    std::vector<Handle<Graphic>> _graphicToColorBlue;
    Handle<TilePoolWidget<BonusItemTileWidget, std::monostate>> _bonusItemTilePool;
};

} // namespace Halberd
