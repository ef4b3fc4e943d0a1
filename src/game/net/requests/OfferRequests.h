#pragma once

#include "game/net/requests/TesselCommonPushActivityRequest.h"

namespace Halberd {

class StoreOffer;

/// The base of purchases. NetworkCommonResponseService hands out what they give.
class TesselCommonPostOfferRequest : public TesselCommonPushActivityRequest
{
    DECLARE_TYPE(TesselCommonPostOfferRequest, TesselCommonPushActivityRequest);

public:
    const Ref<StoreOffer> purchasedOffer;

protected:
    TesselCommonPostOfferRequest(std::string name, Ref<StoreOffer> offer);

    void InitializeResponseModel() override;
};

/// Buys an offer with a currency of the game, or opens a gacha for free or with its key where it can.
class PurchaseUnrealOfferRequest final : public TesselCommonPostOfferRequest
{
    DECLARE_TYPE(PurchaseUnrealOfferRequest, TesselCommonPostOfferRequest);

public:
    explicit PurchaseUnrealOfferRequest(Ref<StoreOffer> offer);

private:
    void OnAccepted() override;

    /// As they were when the player chose to buy.
    const int _purchasedPrice;
    const bool _isFreeGacha;
    const bool _isFreeItemGacha;
};

/// Has the game server deliver a real-money offer that the platform's store has sold, on the store's receipt.
class PurchaseInAppOfferRequest final : public TesselCommonPostOfferRequest
{
    DECLARE_TYPE(PurchaseInAppOfferRequest, TesselCommonPostOfferRequest);

public:
    PurchaseInAppOfferRequest(Ref<StoreOffer> offer, const std::string& orderId, const std::string& receipt);

    /// Once the server has accepted it.
    std::string TransactionId() const;
};

} // namespace Halberd
