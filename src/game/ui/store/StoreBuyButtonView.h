#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class CampaignsConfigModel;
class DateModel;
class GearsConfigModel;
class IAPModel;
class HB_TitlePriceButton;
class ItemsConfigModel;
class KPITrackingService;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;

/// The buy button of an offer's views, always for the store model's current offer: a free claim or a purchase in game
/// currency, the purchase of attempts, a "not enough" that leads to a contextual offer, or a floating text while it is
/// locked.
class StoreBuyButtonView final : public VantorComplientView
{
    DECLARE_TYPE(StoreBuyButtonView, VantorComplientView);

public:
    /// Free of charge, a free pull, or enough of the free-pull item.
    static bool CanBeClaimed(const StoreOffer& offer, const PlayerProgressionModel& player);

    /// Free, or affordable in its currency. A platform price always counts as payable here.
    static bool CanBeBought(const StoreOffer& offer, const PlayerProgressionModel& player);

    void Refresh();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void RefreshPrice(const StoreOffer& offer);
    Ref<StoreOffer> CurrentOffer() const;
    void OnBuyClicked(int);
    void OnNotEnoughClicked(int);
    void OnLockedClicked(int);
    void OnContextualOfferReset();

    Handle<HB_TitlePriceButton> buyButton;

    Handle<KPITrackingService> _kpiTrackingService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<StoreModel> _storeModel;
    Handle<DateModel> _dateModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<LootTablesConfigModel> _lootTablesConfigModel;
    Handle<CampaignsConfigModel> _campaignsConfigModel;
    Handle<IAPModel> _iapModel;
};

} // namespace Halberd
