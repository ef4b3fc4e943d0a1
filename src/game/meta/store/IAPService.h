#pragma once

#include "engine/online/PlatformStore.h"
#include "framework/game/Service.h"
#include "game/meta/store/StoreCommands.h"

namespace Halberd {

class IAPModel;
struct CultureInfoEx;
class PlayerProgressionModel;
class PurchaseInAppOfferRequest;
class StoreModel;

/// Carries out the purchases for real money: the platform's store takes the payment and gives a receipt, the game
/// server delivers the offer on it, and only then is the purchase acknowledged at the store, counted and announced.
/// A purchase that the store sold and the game did not deliver stays the player's at the store, and the next start
/// delivers it; the game server delivers each order once. What goes wrong is told to the player in a popup.
class IAPService final : public Service
{
    DECLARE_TYPE(IAPService, Service);

public:
    /// The game server's codes for a receipt: one it has delivered already, and one that is not the store's.
    static constexpr int ALREADY_DELIVERED_CODE = 205;
    static constexpr int INVALID_RECEIPT_CODE = 208;

    IAPService();

private:
    void OnPurchaseRealMoneyOffer(const PurchaseRealMoneyOfferCommand& command);
    void OnRestoreRealMoneyPurchases(const RestoreRealMoneyPurchasesCommand& command);
    void OnTesselReady();

    /// The platform's store writes its prices as the player's culture does: when the player picks another language,
    /// the products are listed again, for their prices in it.
    void OnLocalizationUpdated(const CultureInfoEx& culture);

    void OnStoreAnswered(const Ref<StoreOffer>& offer, const Engine::PlatformStore::PurchaseResult& result);
    void OnPurchasesRestored(const std::vector<Engine::PlatformStore::PurchaseResult>& purchases);

    /// `isRestored`: sold in an earlier session, which the player is told of once it is delivered.
    void Deliver(const Ref<StoreOffer>& offer, const Engine::PlatformStore::PurchaseResult& result, bool isRestored);
    void OnDelivered(const PurchaseInAppOfferRequest& request, const std::string& orderId, bool isRestored);
    void OnDeliveryRefused(const std::string& orderId, int code);

    /// `TITLE` and `DESC` of the key's family, the description's "{0}" replaced by `detail`.
    static void Tell(std::string_view keyFamily, std::string_view detail = {});

    Handle<IAPModel> _iapModel;
    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
