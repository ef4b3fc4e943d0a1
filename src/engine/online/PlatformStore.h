#pragma once

#include "base/object/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The platform's store, as Global<PlatformStore>(): it lists the products that the game sells for real money and
/// takes the player's payment for one. A purchase stays the player's until the game acknowledges it, so one that the
/// game could not deliver, as when it was closed in between, is handed back by RestorePurchases. Everything is called
/// on the main thread, and every callback comes back there, once per call, also when the store does not answer.
class PlatformStore
{
public:
    /// One product, as the store describes it to this player: its price is in their currency and culture.
    struct Product
    {
        std::string id;
        std::string type;
        std::string itemType;
        std::string title;
        std::string tier;
        std::string description;

        /// ISO 4217, and the price in units of it.
        std::string currencyIso;
        float price = 0;

        /// "4,99 €" for a French player; none when the store gave no text.
        std::optional<std::string> formattedPrice;

        /// The store's own record of it.
        std::string json;
    };

    enum class Outcome
    {
        PURCHASED,
        /// The payment has yet to clear; the purchase comes back through RestorePurchases once it has.
        PENDING,
        CANCELLED,
        REFUSED,
        NO_ANSWER,
    };

    struct PurchaseResult
    {
        Outcome outcome = Outcome::NO_ANSWER;
        std::string productId;

        /// Set when PURCHASED.
        std::string orderId;

        /// Signed by the store, for the game's server to check.
        std::string receipt;

        /// The store's words on a failure.
        std::string message;
    };

    /// Empty when the store could not list them.
    using ProductsCallback = Delegate<void(const std::vector<Product>&)>;
    using PurchaseCallback = Delegate<void(const PurchaseResult&)>;
    using PurchasesCallback = Delegate<void(const std::vector<PurchaseResult>&)>;

    virtual ~PlatformStore() = default;

    /// The products of these ids that the store sells. `culture` is the player's, "fr-FR", for their prices' texts.
    virtual void LoadProducts(const std::vector<std::string>& ids, const std::string& culture,
                              ProductsCallback callback) = 0;

    /// `culture` is the player's too, for the texts of the store's answer, such as why it declined the payment.
    virtual void Purchase(const std::string& productId, const std::string& culture, PurchaseCallback callback) = 0;

    /// The game has delivered it: the store will not hand it back again.
    virtual void Acknowledge(const std::string& orderId) = 0;

    /// What was bought and has not been acknowledged.
    virtual void RestorePurchases(PurchasesCallback callback) = 0;
};

} // namespace Engine
