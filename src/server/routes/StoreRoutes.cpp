/*
 * Answers the store's requests: it lists offers, sells them for game currency or against a
 * platform receipt, and sells energy for gold. Both ways of buying an offer end in Grant, which
 * opens the loot table, gives the items and counts the purchase. The counts live in the player's
 * record and are read through PurchasesOf, which first resets a period that has run out, so that
 * listing, banner and purchase agree on what is left. Gachas share the list and the purchase
 * request but are handled by GachaRoutes.
 */
#include "server/routes/StoreRoutes.h"

#include "base/types/JsonWriter.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Rules.h"
#include "server/http/UtcText.h"
#include "server/platform/InAppOrders.h"
#include "server/routes/GachaRoutes.h"

namespace GameServer {
namespace {

constexpr int HOURS_PER_DAY = 24;

// Sums the lifetime counts, since the period count goes back to 0 whenever an offer refreshes.
// Gacha openings are counted apart, and the callers add them.
int TotalPurchases(const PlayerRecord& record)
{
    int total = 0;
    for (const auto& [reference, purchases] : record.offerPurchases) {
        total += purchases.lifetimeCount;
    }
    return total;
}

} // namespace

void StoreRoutes::Register(RouteTable& table, InAppOrders& inAppOrders)
{
    // This route needs the in-app orders besides the player and the form, hence the lambda. It
    // holds them by reference, so they must outlive the route table.
    table.Activity(RouteHelper::STORE_OFFER_IN_APP, [&inAppOrders](Player& player, const Form& form) {
        return StoreRoutes(player, form).DeliverInAppOffer(inAppOrders);
    });
    table.Pull(RouteHelper::STORE_OFFERS, &StoreRoutes::ListOffers);
    table.Pull(std::string(RouteHelper::INVENTORY) + "/", &StoreRoutes::CountItem);
    table.Activity(RouteHelper::STORE_OFFER_CONTEXTUAL, &StoreRoutes::ProposeOffers);
    table.Activity(RouteHelper::STORE_OFFER_PURCHASE, &StoreRoutes::PurchaseOffer);
    table.Activity(RouteHelper::HARD_ENERGY, &StoreRoutes::BuyEnergy);
}

Json StoreRoutes::ListOffers()
{
    // The gachas come first in the list, and the store's own offers are appended to the same
    // array.
    Json offers = GachaRoutes(_player, _form).ListGachas();
    Json::Members tags;
    for (const StoreOfferRule& offer : _rules.store.offers) {
        offers.AsArray().push_back(DescribeOffer(offer));
        // Several offers may share a tag, but it is listed once, with its text as both key and
        // value. Offers without a tag add none.
        if (!offer.tag.empty() && !tags.Contains(offer.tag)) {
            tags.Add(offer.tag, offer.tag);
        }
    }
    Json::Members categories;
    for (const auto& [id, name] : _rules.store.categories) {
        categories.Add(id, name);
    }
    return Json::Members{
        {"offers", std::move(offers)},
        {"categories", std::move(categories)},
        {"tags", std::move(tags)},
        {"totalStoreVisits", 0},
        {"totalPurchases", TotalPurchases(_record) + _record.gachaOpenings},
    };
}

std::optional<Json> StoreRoutes::DescribeBanner()
{
    const std::optional<StoreBannerRule>& banner = _rules.store.banner;
    // A missing banner and a banner whose offer is not in the store both end as a null offer, and
    // so as no banner. With a limit of 1, one purchase hides the banner until the offer's period
    // ends, or for good if it has no refresh hours.
    const StoreOfferRule* offer = banner ? _rules.store.Find(banner->offer) : nullptr;
    if (!offer || (offer->limit > 0 && PurchasesOf(*offer).count >= offer->limit)) {
        return std::nullopt;
    }
    return Json::Members{
        {"titleText", banner->titleKey},
        {"iconPath", banner->icon},
        {"storeOffer", DescribeOffer(*offer)},
    };
}

// Describes the offer as this player sees it now. Asking for the purchases may add an empty entry
// to the record or reset an expired count, so even a listing can change the record.
Json StoreRoutes::DescribeOffer(const StoreOfferRule& offer)
{
    const OfferPurchases& purchases = PurchasesOf(offer);
    const bool isLimited = offer.limit > 0;
    const bool isTemporary = offer.endsDaily;
    Json::Array tags;
    if (!offer.tag.empty()) {
        tags.push_back(offer.tag);
    }

    // The first-buy flag follows the lifetime count and does not return with a new period. Stock
    // is what the limit leaves: a limit of 5 with 2 bought gives 3. It is held at 0 because paid
    // deliveries may exceed the limit. An unlimited offer reports 0 for both quantity and stock.
    Json::Members json{
        {"reference", offer.reference},
        {"name", offer.identifier},
        {"identifier", offer.identifier},
        {"type", static_cast<uint32_t>(isTemporary ? StoreOfferTypeEnum::TEMPORARY : StoreOfferTypeEnum::PERMANENT)},
        {"visibility", true},
        {"orderPriority", offer.priority},
        {"category", offer.category},
        {"tags", std::move(tags)},
        {"currencyType", offer.currency},
        {"price", offer.price},
        {"oldPrice", offer.oldPrice},
        {"isRealMoney", !offer.product.empty()},
        {"packName", offer.product},
        {"oldPackName", offer.oldProduct},
        {"lootReferences", Json::Array{offer.lootTable}},
        {"firstBuy", purchases.lifetimeCount == 0},
        {"quantity", std::max(offer.limit, 0)},
        {"stock", isLimited ? std::max(offer.limit - purchases.count, 0) : 0},
        {"refreshValue", offer.refreshHours},
        {"isTimeZoneGlobal", true},
        {"nameKey", offer.nameKey},
        {"descKey", offer.descriptionKey},
        {"visualItemImg", offer.image},
        {"visualExpItemImg", offer.image},
        {"borderColor", offer.borderColor},
    };
    // Before the first purchase of a period there is no start to count from, so no refresh time is
    // sent.
    if (isLimited && purchases.count > 0 && offer.refreshHours > 0) {
        json.Add("stockRefresh", ToUtcText(PeriodEnd(offer, purchases)));
    }
    if (offer.endsDaily) {
        // The end is the coming midnight, the start of the day after the player's current date.
        json.Add("endDate", ToUtcText(_player.now.Date().AddDays(1)));
    }
    return json;
}

OfferPurchases& StoreRoutes::PurchasesOf(const StoreOfferRule& offer)
{
    OfferPurchases& purchases = _record.offerPurchases.GetOrAdd(offer.reference);
    // The period is over at its exact end, not just after it. Only the count is cleared here;
    // Grant sets the new start with the next purchase. Without refresh hours the count never
    // resets, so the limit holds for good.
    if (purchases.count > 0 && offer.refreshHours > 0 && _player.now >= PeriodEnd(offer, purchases)) {
        purchases.count = 0;
    }
    return purchases;
}

DateTime StoreRoutes::PeriodEnd(const StoreOfferRule& offer, const OfferPurchases& purchases) const
{
    return purchases.periodStart.AddHours(offer.refreshHours);
}

Json StoreRoutes::PurchaseOffer()
{
    const auto reference = _form.Get<uint32_t>(RouteHelper::OFFER_REFERENCE);
    // Gachas are bought through the same request, so their references are tried before the
    // store's.
    if (_rules.gachas.gachasByReference.Contains(reference)) {
        return GachaRoutes(_player, _form).Open();
    }
    const StoreOfferRule* offer = _rules.store.Find(reference);
    Require(offer != nullptr, RuleCode::UNKNOWN_REFERENCE, "There is no such offer");
    Require(offer->product.empty(), RuleCode::INVALID_CHOICE, "The offer is sold for real money");
    // A limit of 0 means unlimited. This check comes before the payment, so a sold-out offer costs
    // nothing.
    Require(offer->limit == 0 || PurchasesOf(*offer).count < offer->limit, RuleCode::NO_ATTEMPTS_LEFT,
            "The offer is sold out");
    _player.Spend(offer->currency, offer->price);
    return Grant(*offer);
}

Json StoreRoutes::DeliverInAppOffer(InAppOrders& inAppOrders)
{
    const auto reference = _form.Get<uint32_t>(RouteHelper::OFFER_REFERENCE);
    const StoreOfferRule* offer = _rules.store.Find(reference);
    Require(offer != nullptr && !offer->product.empty(), RuleCode::UNKNOWN_REFERENCE,
            "There is no such offer for real money");
    // The receipt is redeemed for this offer's product and this player before anything is given;
    // if that throws, no loot is handed out.
    const std::string transactionId = inAppOrders.Redeem(
        _form.Text(RouteHelper::STORE_RECEIPT), _form.Text(RouteHelper::STORE_ORDER_ID), offer->product, _record.id);
    // A limit is the store's to keep: what was paid for is delivered even past it.
    Json answer = Grant(*offer);
    answer.Set("transactionId", transactionId);
    return answer;
}

Json StoreRoutes::Grant(const StoreOfferRule& offer)
{
    OfferPurchases& purchases = PurchasesOf(offer);
    // Whether this is the first purchase ever is passed to the loot table, so the table must be
    // opened before the counts go up.
    const Items loot = _rules.OpenTable(offer.lootTable, purchases.lifetimeCount == 0);
    for (const auto& [itemId, quantity] : loot) {
        _player.Give(itemId, quantity);
    }

    if (purchases.count == 0) {
        // A daily limit comes back at midnight, any other a whole period after the first purchase.
        const bool isDaily = offer.refreshHours % HOURS_PER_DAY == 0;
        // A period of 24 hours bought at 15:00 starts at 00:00 that day and ends at the next
        // midnight. One of 8 hours bought at 15:00 starts then and ends at 23:00. Later purchases
        // in the period do not move its start.
        purchases.periodStart = isDaily ? _player.now.Date() : _player.now;
    }
    ++purchases.count;
    ++purchases.lifetimeCount;

    Json answer = Json::Members{
        {"loots", JsonWriter().Write(std::vector<RewardList>{{.rewards = loot}})},
        {"bonusItems", Json::Members()},
        {"sequence", 0},
        {"freeNext", ""},
        {"freeCurrentStack", 0},
        {"updatedPrice", offer.price},
        {"totalPurchases", TotalPurchases(_record) + _record.gachaOpenings},
    };
    // The count has already gone up, so 1 means that this was the first purchase ever. The adverts
    // describe offers with the new counts, and describing them may add entries to the record, so
    // the purchases are not read after this.
    if (purchases.lifetimeCount == 1) {
        Json::Array adverts = AdvertsAfter(offer);
        if (!adverts.empty()) {
            answer.Set("adHocAdvert", std::move(adverts));
        }
    }
    return answer;
}

// Builds one advert for each rule that follows the bought offer, with a prompt per offer it names.
// A rule naming an offer that the store lacks fails the request.
Json::Array StoreRoutes::AdvertsAfter(const StoreOfferRule& bought)
{
    Json::Array adverts;
    for (const StoreAdvertRule& advert : _rules.store.adverts) {
        if (advert.after != bought.reference) {
            continue;
        }
        Json::Array prompts;
        for (const uint32_t reference : advert.offers) {
            const StoreOfferRule* offer = _rules.store.Find(reference);
            Require(offer != nullptr, RuleCode::UNKNOWN_REFERENCE, "An advert names no offer of the store");
            prompts.push_back(Json::Members{
                {"offer", DescribeOffer(*offer)},
                {"backgroundImage", advert.background},
                {"itemImage", advert.itemImage},
            });
        }
        adverts.push_back(Json::Members{
            {"name", advert.name},
            {"title", advert.titleKey},
            {"description", advert.descriptionKey},
            {"prompts", std::move(prompts)},
            {"locOptValue", StoreAdvertRule::AT_HUB},
            {"maxAppearances", 1},
            {"timingDelayOpt", StoreAdvertRule::AT_ONCE},
        });
    }
    return adverts;
}

// Looks up the offers that belong to the trigger sent by the game. A trigger without a rule gets
// an empty list rather than an error.
Json StoreRoutes::ProposeOffers()
{
    const auto trigger = _form.Get<int>(RouteHelper::CONTEXTUAL_OFFER_TRIGGER);
    const ContextualOfferRule* rule = _rules.store.FindContextual(trigger);
    if (!rule) {
        return Json::Members{{"offers", Json::Array()}, {"description", ""}};
    }
    Json::Array offers;
    for (const uint32_t reference : rule->offers) {
        const StoreOfferRule* offer = _rules.store.Find(reference);
        Require(offer != nullptr, RuleCode::UNKNOWN_REFERENCE, "A contextual offer names no offer of the store");
        offers.push_back(DescribeOffer(*offer));
    }
    // The button leads to the first offer, so a rule must name at least one. The lookup needs no
    // null check, as the loop above has already found every offer of the rule.
    const StoreOfferRule& first = *_rules.store.Find(rule->offers.at(0));
    return Json::Members{
        {"offers", std::move(offers)},
        {"description", rule->descriptionKey},
        {"storeButton",
         Json::Members{
             {"type", static_cast<int>(rule->button)},
             {"offerId", std::to_string(first.reference)},
             {"categoryId", first.category},
         }},
    };
}

// Amount and price come from the rules' constants, not from the request. The total loses its
// fraction: 10 energy at 0.25 each costs 2 gold, not 2.5.
void StoreRoutes::BuyEnergy()
{
    const int gain = _rules.IntConstant(ConstantsIdHelper::PVE_ENERGY_BUY_AMOUNT);
    const float unitPrice = _rules.constants.At(ConstantsIdHelper::PVE_ENERGY_COST);
    _player.Spend(ItemIdHelper::GOLD, static_cast<int>(unitPrice * static_cast<float>(gain)));
    _player.Give(ItemIdHelper::CAMPAIGN_ENERGY, gain);
}

Json StoreRoutes::CountItem()
{
    const auto itemId = _form.Get<uint32_t>(RouteTable::IDENTIFIER);
    return Json::Members{{"itemId", itemId}, {"value", _player.Quantity(itemId)}};
}

} // namespace GameServer
