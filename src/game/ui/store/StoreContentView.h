#pragma once

#include "game/ui/store/AbstractStoreContentView.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class BasicItemPoolWidget;
class SoldiersConfigModel;
class StoreSoldierInfoWidget;
class TutorialModel;

/// The full screen of one offer that is neither a gacha nor a resource: its name, countdown, frequency and tags, its
/// description and picture, its items as tiles, the soldiers it presents and the contextual-offer panel. Once that
/// very offer is bought it moves on to what the purchase gave.
class StoreContentView final : public AbstractStoreContentView<StoreContentView>
{
    DECLARE_TYPE(StoreContentView, AbstractStoreContentView<StoreContentView>);

public:
    static void Describe(TypeBuilder<StoreContentView>& type);

    /// Of the last refresh, for the tiles that it used.
    int ItemTileCount() const { return _itemTileCount; }

private:
    void Initialize() override;
    void OnDestroy() override;
    void CommonRefresh() override;
    void SpecificQuantityRefresh(int, int) override {}
    void SpecificBonusesRefresh(const std::vector<StoreOfferBonus>&) override {}
    void SetCurrencyHeader(const ItemConfig& currencyConfig) override;
    void HideCurrencyHeader() override;
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots) override;

    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void CheckViewActivate(const StateController* state);
    void RefreshContentItems();
    int AddItemTile(int index, uint32_t itemId, int quantity);
    void RefreshOfferData();
    void RefreshSoldierInfos();
    void OpenSoldierSheet(uint32_t soldierId);

    Handle<BasicItemPoolWidget> _itemPool;
    Handle<CustomText> _offerDescription;
    Handle<CustomText> _offerContentTitle;
    Handle<Image> offerTitleBackground;
    std::vector<Handle<StoreSoldierInfoWidget>> StoreSoldierInfoWidgets;

    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<TutorialModel> _tutorialModel;
    int _itemTileCount = 0;
};

} // namespace Halberd
