#pragma once

#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <deque>
#include <functional>
#include <mutex>

namespace GameServer {

class PlayerStore;
class ServiceTexts;
class StoreOrders;
struct StoreCatalog;

/// The platform's store, as far as this server stands in for it: it lists the game's products with their prices in
/// the player's culture, sells them, each sale with a receipt that the store's key signs, and hands back what an
/// installation has bought and not acknowledged. Plays make the next purchases fail as a player or a bank can. Any
/// thread may call it.
class PlatformStoreRoutes
{
public:
    static constexpr std::string_view PREFIX = "/store/v1/";

    /// What the next purchase comes to, in place of a sale.
    enum class Outcome
    {
        SOLD,
        PENDING,
        CANCELLED,
        REFUSED,
    };

    struct Keys
    {
        /// PEM.
        std::string signingKey;

        /// The game's application id, which the receipts name.
        std::string appId;
    };

    /// `texts` word the reason for a declined payment in the player's language.
    PlatformStoreRoutes(PlayerStore& store, StoreOrders& orders, const StoreCatalog& catalog, const ServiceTexts& texts,
                        Keys keys, std::function<DateTime()> utcNow);

    /// Throws a RequestError for another address or a malformed body.
    HttpResponse Serve(const HttpMessage& request);

    /// The purchases to come end so, in order; after them, purchases sell again.
    void QueueOutcome(Outcome outcome);

    /// Every purchase left pending clears, so that the store hands it back.
    void SettlePending();

    static constexpr std::string_view CANCELLED_MESSAGE = "The player cancelled the purchase";

    /// The reason for a declined payment, and its words where the texts lack them.
    static constexpr std::string_view REFUSED_KEY = "PLATFORM_STORE_PAYMENT_DECLINED";
    static constexpr std::string_view REFUSED_MESSAGE = "The payment was declined";

    /// "4,99 €" in French, "€4.99" in English.
    static std::string FormatPrice(float price, std::string_view currency, std::string_view culture);

private:
    HttpResponse ListProducts(const Json& body) const;
    HttpResponse Sell(const Json& body);
    HttpResponse Acknowledge(const Json& body);
    HttpResponse Restore(const Json& body);

    Outcome TakeOutcome();

    PlayerStore& _store;
    StoreOrders& _orders;
    const StoreCatalog& _catalog;
    const ServiceTexts& _texts;
    Keys _keys;
    std::function<DateTime()> _utcNow;

    std::mutex _mutex;
    std::deque<Outcome> _outcomes;
};

} // namespace GameServer
