/*
 * Serve reads the body and passes it to one of four handlers: listing products, selling,
 * acknowledging and restoring. A sale that isn't cancelled or refused becomes a signed order of
 * the installation, which Acknowledge later marks and Restore returns for as long as it is
 * unacknowledged. Orders are touched only inside a transaction of the player store. The queue of
 * staged outcomes has its own mutex, and each sale that reaches it takes one entry from the front.
 */
#include "server/routes/PlatformStoreRoutes.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "game/data/localization/CultureHelper.h"
#include "server/Refusals.h"
#include "server/ServiceTexts.h"
#include "server/StoreCatalog.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"
#include "server/http/UtcText.h"
#include "server/platform/StoreOrders.h"
#include "server/platform/StoreReceipt.h"
#include "server/players/PlayerStore.h"
#include "server/routes/Routes.h"

namespace GameServer {
namespace {

/// A game lists no more at once.
constexpr size_t MAX_PRODUCT_IDS = 100;

// A currency without a symbol here stands for itself, so "CHF" at 4.99 reads "CHF4.99". That
// result refers to the caller's text, which must live as long as it is used.
std::string_view SymbolOf(std::string_view currency)
{
    if (currency == "EUR") {
        return "€";
    }
    if (currency == "USD") {
        return "$";
    }
    if (currency == "GBP") {
        return "£";
    }
    return currency;
}

// The price goes out twice: as a bare number with its currency, and as text formatted for the
// culture of the request.
Json DescribeProduct(const StoreProductRule& product, std::string_view culture)
{
    return Json::Members{
        {"id", product.id},
        {"type", product.type},
        {"itemType", product.itemType},
        {"title", product.title},
        {"tier", product.tier},
        {"description", product.description},
        {"currency", product.currency},
        {"price", product.price},
        {"formattedPrice", PlatformStoreRoutes::FormatPrice(product.price, product.currency, culture)},
    };
}

std::vector<std::string> ProductIds(const Json& body)
{
    const Json* ids = body.Find("ids");
    // A list of 100 ids passes and one of 101 is refused whole, not shortened. An empty list is
    // valid and yields no products.
    if (!ids || !ids->IsArray() || ids->AsArray().size() > MAX_PRODUCT_IDS) {
        throw RequestError(BAD_REQUEST, "The body has no list of product ids");
    }
    std::vector<std::string> texts;
    for (const Json& id : ids->AsArray()) {
        if (!id.IsText()) {
            // One id of another type refuses the whole request, even when the others are fine.
            throw RequestError(BAD_REQUEST, "A product id is not a text");
        }
        texts.push_back(id.AsText());
    }
    return texts;
}

} // namespace

PlatformStoreRoutes::PlatformStoreRoutes(PlayerStore& store, StoreOrders& orders, const StoreCatalog& catalog,
                                         const ServiceTexts& texts, Keys keys, std::function<DateTime()> utcNow)
    : _store(store),
      _orders(orders),
      _catalog(catalog),
      _texts(texts),
      _keys(std::move(keys)),
      _utcNow(std::move(utcNow))
{
}

std::string PlatformStoreRoutes::FormatPrice(float price, std::string_view currency, std::string_view culture)
{
    const CultureInfoEx& info = CultureHelper::GetCultureByName(culture);
    const std::string_view separator = CultureHelper::DecimalSeparator(info);
    // The number is first written with two decimals and a point, and the point is then exchanged
    // for the culture's separator: 4.5 becomes "4.50" or "4,50".
    const std::string number = Strings::Replace(Numbers::Format(price, "0.00"), ".", separator);
    const std::string symbol(SymbolOf(currency));
    // Where the decimal point is a comma, the symbol follows the number after a no-break space.
    return separator == "," ? number + "\u00A0" + symbol : symbol + number;
}

HttpResponse PlatformStoreRoutes::Serve(const HttpMessage& request)
{
    // Only the prefix is cut off. A query would stay in the path, which then matches none of the
    // four names.
    const std::string_view path = std::string_view(request.url).substr(PREFIX.size());
    if (request.method != HttpMethod::POST) {
        throw RequestError(HttpCodes::NOT_FOUND, "The platform's store has no such address");
    }
    // The body is parsed before the path is compared, so a malformed body is refused as such even
    // at an unknown address.
    const Json body = ParseJsonBody(request);
    if (path == "products") {
        return ListProducts(body);
    }
    if (path == "purchases") {
        return Sell(body);
    }
    if (path == "acknowledgements") {
        return Acknowledge(body);
    }
    if (path == "restorations") {
        return Restore(body);
    }
    throw RequestError(HttpCodes::NOT_FOUND, "The platform's store has no such address");
}

void PlatformStoreRoutes::QueueOutcome(Outcome outcome)
{
    // Outcomes are staged by one caller and taken by sales, possibly on different threads, so both
    // ends of the queue take this lock.
    const std::scoped_lock lock(_mutex);
    _outcomes.push_back(outcome);
}

void PlatformStoreRoutes::SettlePending()
{
    _store.Transact([&] { _orders.SettlePending(); });
}

PlatformStoreRoutes::Outcome PlatformStoreRoutes::TakeOutcome()
{
    const std::scoped_lock lock(_mutex);
    // With nothing staged a sale succeeds, so outcomes need queueing only for the sales that
    // should differ. Staging SOLD lets one sale pass before the next entry: SOLD, CANCELLED makes
    // the second sale the cancelled one.
    if (_outcomes.empty()) {
        return Outcome::SOLD;
    }
    const Outcome outcome = _outcomes.front();
    _outcomes.pop_front();
    return outcome;
}

HttpResponse PlatformStoreRoutes::ListProducts(const Json& body) const
{
    // The installation must be given, but the listing doesn't depend on it.
    RequiredText(body, "installation");
    const std::string culture = RequiredText(body, "culture");
    Json::Array products;
    for (const std::string& id : ProductIds(body)) {
        // Ids that the catalog lacks are left out without an error, so the answer may be shorter
        // than the request. The rest keep the order asked for, and an id sent twice is listed
        // twice.
        if (const StoreProductRule* product = _catalog.FindProduct(id)) {
            products.push_back(DescribeProduct(*product, culture));
        }
    }
    return JsonResponse(Json::Members{{"products", std::move(products)}});
}

HttpResponse PlatformStoreRoutes::Sell(const Json& body)
{
    const std::string installation = RequiredText(body, "installation");
    const std::string productId = RequiredText(body, "productId");
    const std::string culture = RequiredText(body, "culture");
    if (!_catalog.FindProduct(productId)) {
        throw RequestError(HttpCodes::NOT_FOUND, "The store sells no such product");
    }
    // Taken only after the body and the product have passed, so a request that fails those checks
    // doesn't use up a staged outcome.
    const Outcome outcome = TakeOutcome();
    if (outcome == Outcome::CANCELLED) {
        return JsonResponse(Json::Members{{"status", "cancelled"}, {"message", CANCELLED_MESSAGE}});
    }
    if (outcome == Outcome::REFUSED) {
        // Cancelling and refusing both return before an order id is drawn, so neither leaves an
        // order behind. The refusal's message is looked up for the player's culture, the
        // cancellation's is fixed.
        return JsonResponse(
            Json::Members{{"status", "refused"}, {"message", _texts.Get(culture, REFUSED_KEY, REFUSED_MESSAGE)}});
    }
    StoreOrders::Order order{.productId = productId};
    _store.Transact([&] {
        // The id comes first because the signed receipt contains it. Drawing the id and adding the
        // order share one transaction, so that no other sale comes between them.
        order.orderId = _orders.NextOrderId();
        const StoreReceipt receipt{
            .orderId = order.orderId,
            .productId = productId,
            .packageName = _keys.appId,
            .purchaseTime = ToUtcText(_utcNow()),
        };
        order.receipt = receipt.Sign(_keys.signingKey);
        // A pending order is stored with its receipt already signed.
        _orders.Add(installation, order, outcome == Outcome::PENDING);
    });
    if (outcome == Outcome::PENDING) {
        // The answer to a pending sale names the order but holds back the receipt, since the
        // purchase isn't settled yet.
        return JsonResponse(Json::Members{{"status", "pending"}, {"orderId", order.orderId}});
    }
    return JsonResponse(Json::Members{{"status", "purchased"}, {"orderId", order.orderId}, {"receipt", order.receipt}});
}

HttpResponse PlatformStoreRoutes::Acknowledge(const Json& body)
{
    const std::string installation = RequiredText(body, "installation");
    const std::string orderId = RequiredText(body, "orderId");
    bool isKnown = false;
    _store.Transact([&] { isKnown = _orders.Acknowledge(installation, orderId); });
    // The order is looked up together with the installation, so an unknown order and one that
    // isn't this installation's get the same answer.
    if (!isKnown) {
        throw RequestError(HttpCodes::NOT_FOUND, "The installation has no such order");
    }
    return JsonResponse(Json::Members());
}

HttpResponse PlatformStoreRoutes::Restore(const Json& body)
{
    const std::string installation = RequiredText(body, "installation");
    std::vector<StoreOrders::Order> orders;
    // The orders are copied out, so the answer can be built after the transaction has ended.
    _store.Transact([&] { orders = _orders.Unacknowledged(installation); });
    Json::Array purchases;
    for (const StoreOrders::Order& order : orders) {
        purchases.push_back(Json::Members{
            {"productId", order.productId},
            {"orderId", order.orderId},
            {"receipt", order.receipt},
        });
    }
    // An installation with nothing to restore gets an empty list, not an error.
    return JsonResponse(Json::Members{{"purchases", std::move(purchases)}});
}

} // namespace GameServer
