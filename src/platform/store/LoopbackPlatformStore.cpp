/*
 * Sells through a store service over HTTP. Each call posts a JSON object through Send, which adds
 * the installation and turns the response into parsed JSON, or into nullopt when the request
 * failed or the body was no JSON. The lambda of each call then builds products or purchase results
 * from that, and falls back to an empty list or a default result without it. No purchase is kept
 * here: the order ID in a result is what the caller hands to Acknowledge.
 */
#include "platform/store/LoopbackPlatformStore.h"

#include "base/log/Console.h"
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Missing and mistyped members both read as empty, which lets Purchase find a lacking order ID or
// receipt with a plain test for empty text.
std::string TextOf(const Json& body, std::string_view key)
{
    const Json* value = body.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

PlatformStore::Product ProductOf(const Json& entry)
{
    // The texts may be missing, but the price has no fallback. An exception from reading it leaves
    // this function, and LoadProducts catches it and drops the list.
    PlatformStore::Product product{
        .id = TextOf(entry, "id"),
        .type = TextOf(entry, "type"),
        .itemType = TextOf(entry, "itemType"),
        .title = TextOf(entry, "title"),
        .tier = TextOf(entry, "tier"),
        .description = TextOf(entry, "description"),
        .currencyIso = TextOf(entry, "currency"),
        .price = static_cast<float>(entry.At("price").AsDouble()),
        .json = entry.ToText(),
    };
    // Without a text here the product keeps the default formattedPrice of its type.
    if (const Json* text = entry.Find("formattedPrice"); text && text->IsText()) {
        product.formattedPrice = text->AsText();
    }
    return product;
}

// The match is exact, and a word that is not known counts as a refusal, so an empty status or
// "Purchased" with a capital never grants anything.
PlatformStore::Outcome OutcomeOf(std::string_view status)
{
    if (status == "purchased") {
        return PlatformStore::Outcome::PURCHASED;
    }
    if (status == "pending") {
        return PlatformStore::Outcome::PENDING;
    }
    if (status == "cancelled") {
        return PlatformStore::Outcome::CANCELLED;
    }
    return PlatformStore::Outcome::REFUSED;
}

PlatformStore::PurchaseResult PurchaseOf(const Json& entry)
{
    return {
        .outcome = OutcomeOf(TextOf(entry, "status")),
        .productId = TextOf(entry, "productId"),
        .orderId = TextOf(entry, "orderId"),
        .receipt = TextOf(entry, "receipt"),
        .message = TextOf(entry, "message"),
    };
}

} // namespace

LoopbackPlatformStore::LoopbackPlatformStore(std::string serviceUrl, std::string installation)
    : _serviceUrl(std::move(serviceUrl)), _installation(std::move(installation))
{
}

void LoopbackPlatformStore::LoadProducts(const std::vector<std::string>& ids, const std::string& culture,
                                         ProductsCallback callback)
{
    Json::Array idList(ids.begin(), ids.end());
    Send("products", {{"culture", culture}, {"ids", std::move(idList)}}, ANSWER_SECONDS,
         [callback](const std::optional<Json>& answer) {
             std::vector<Product> products;
             try {
                 // No answer gives an empty array, so the loop does not run and the callback still
                 // comes, with no products. The array is a value of the loop's own in both cases
                 // and lives until the loop ends.
                 for (const Json& entry : answer ? answer->At("products").AsArray() : Json::Array()) {
                     products.push_back(ProductOf(entry));
                 }
             } catch (const std::exception& error) {
                 Console::Warning(std::string("The store listed its products unreadably: ") + error.what());
                 // One unreadable entry empties the list, so a caller never gets part of the
                 // products.
                 products.clear();
             }
             callback(products);
         });
}

void LoopbackPlatformStore::Purchase(const std::string& productId, const std::string& culture,
                                     PurchaseCallback callback)
{
    Send("purchases", {{"productId", productId}, {"culture", culture}}, PURCHASE_SECONDS,
         [callback, productId](const std::optional<Json>& answer) {
             // This result goes back as it is when no answer came, with the outcome that its type
             // starts with.
             PlatformStore::PurchaseResult purchase{.productId = productId};
             if (answer) {
                 purchase = PurchaseOf(*answer);
                 // The ID that was asked for replaces the answered one, so the caller can match
                 // the result to its request even when the service left it out.
                 purchase.productId = productId;
             }
             // A purchase counts only with both an order ID and a receipt. Status "purchased" with
             // order "A1" but no receipt becomes NO_ANSWER.
             if (purchase.outcome == Outcome::PURCHASED && (purchase.orderId.empty() || purchase.receipt.empty())) {
                 Console::Warning("The store answered a purchase with no order or receipt");
                 purchase.outcome = Outcome::NO_ANSWER;
             }
             callback(purchase);
         });
}

void LoopbackPlatformStore::Acknowledge(const std::string& orderId)
{
    // Nobody is told how this ends: Send logs a failure, and nothing here tries again.
    Send("acknowledgements", {{"orderId", orderId}}, ANSWER_SECONDS, [](const std::optional<Json>&) {});
}

void LoopbackPlatformStore::RestorePurchases(PurchasesCallback callback)
{
    Send("restorations", {}, ANSWER_SECONDS, [callback](const std::optional<Json>& answer) {
        std::vector<PlatformStore::PurchaseResult> purchases;
        try {
            for (const Json& entry : answer ? answer->At("purchases").AsArray() : Json::Array()) {
                PlatformStore::PurchaseResult purchase = PurchaseOf(entry);
                // Being listed is what counts here. An entry without a status would otherwise come
                // out of OutcomeOf as REFUSED.
                purchase.outcome = Outcome::PURCHASED;
                purchases.push_back(std::move(purchase));
            }
        } catch (const std::exception& error) {
            Console::Warning(std::string("The store handed back purchases unreadably: ") + error.what());
            purchases.clear();
        }
        callback(purchases);
    });
}

void LoopbackPlatformStore::Send(const std::string& path, Json::Members body, float seconds,
                                 std::function<void(const std::optional<Json>&)> onAnswer)
{
    // Runs the callback before Send returns, and without a warning.
    if (_serviceUrl.empty()) {
        onAnswer(std::nullopt);
        return;
    }
    body.Add("installation", _installation);
    const auto request = New<WebRequest>(HttpMethod::POST, _serviceUrl + path);
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body = Json(std::move(body)).ToText();
    request->message.timeouts.total = seconds;
    // The path is captured by copy, as the reference may no longer be valid when the answer comes.
    request->completed.Add({this, [path, onAnswer = std::move(onAnswer)](WebRequest& done) {
                                const HttpResponse& response = done.Response();
                                // Callers see nullopt for a 404 and for a timeout alike; only the
                                // log keeps the reason.
                                if (!response.IsSuccess()) {
                                    const std::string reason = response.outcome == HttpOutcome::FINISHED
                                                                   ? fmt::format("status {}", response.status)
                                                                   : EnumName(response.outcome);
                                    Console::Warning(fmt::format("The store did not answer '{}' ({})", path, reason));
                                    onAnswer(std::nullopt);
                                    return;
                                }
                                try {
                                    onAnswer(Json::Parse(response.body));
                                } catch (const FormatError&) {
                                    Console::Warning(fmt::format("The store answered '{}' with no JSON", path));
                                    onAnswer(std::nullopt);
                                }
                            }});
    request->Send();
}

} // namespace Engine
