/*
 * Turns offers, purchase requests and the store model's counts into console text. LogOffers hands
 * each offer to LogOffer, which goes through LogOfferNotConditional to DescribeOffer, so a listed
 * offer and one reported alone read the same. DescribeOffer gathers its text in one shared buffer
 * and returns a copy; the small functions before it write a type, a category, the tags or a
 * parameter, with a fallback for what is missing. Nothing here looks at IS_ON: the LOG_STORE macro
 * does that at the call.
 */
#include "game/helpers/logs/StoreConditionalLogger.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/network/RouteHelper.h"

#include <fmt/ranges.h>

namespace Halberd {

namespace {

/// The description under construction: emptied at the start of each one.
struct OfferDescription
{
    std::string stringBuilder;
};

std::string TruthText(bool value)
{
    return value ? "True" : "False";
}

// Gives "number/name". Only the three types listed go to EnumName; a value N outside them reads
// "N/N".
std::string TypeText(StoreOfferTypeEnum type)
{
    const auto number = static_cast<uint32_t>(type);
    const bool isNamed = type == StoreOfferTypeEnum::PERMANENT || type == StoreOfferTypeEnum::TEMPORARY ||
                         type == StoreOfferTypeEnum::GACHA;
    return fmt::format("{}/{}", number, isNamed ? EnumName(type) : std::to_string(number));
}

// Gives "id/text". An offer without a category reads "/null", and one whose id "x" is not in the
// model reads "x/null".
std::string CategoryText(const StoreModel& model, const StoreOffer& offer)
{
    const std::string* text = offer.category ? model.categories.Find(*offer.category) : nullptr;
    return fmt::format("{}/{}", offer.category.value_or(""), text ? *text : "null");
}

std::string TagsText(const StoreModel& model, const StoreOffer& offer)
{
    std::vector<std::string> texts;
    for (const std::string& tag : offer.tags) {
        const std::string* text = model.tags.Find(tag);
        // An unknown tag still adds an empty text, so both lists keep the same order and length:
        // tags a and b with only b known, as "Beta", give "[a, b][, Beta]".
        texts.push_back(text ? *text : std::string());
    }
    return fmt::format("[{}][{}]", fmt::join(offer.tags, ", "), fmt::join(texts, ", "));
}

std::string ParameterText(const Json::Members& parameters, std::string_view name)
{
    const Json* value = parameters.Find(name);
    if (!value) {
        return {};
    }
    // A boolean gets the same "True" or "False" as in the offer lines; an absent parameter has
    // already given an empty text.
    if (value->IsBool()) {
        return TruthText(value->AsBool());
    }
    return value->IsText() ? value->AsText() : value->ToText();
}

} // namespace

void StoreConditionalLogger::Log(std::string_view message)
{
    Console::Log(message);
}

void StoreConditionalLogger::LogOffers(const StoreModel& model, const Offers& offers)
{
    Log("Receievde {0} offers : ", offers.size());
    for (const Ref<StoreOffer>& offer : offers) {
        LogOffer(model, *offer);
    }
}

void StoreConditionalLogger::LogOffer(const StoreModel& model, const StoreOffer& offer)
{
    LogOfferNotConditional(model, offer);
}

void StoreConditionalLogger::LogOfferNotConditional(const StoreModel& model, const StoreOffer& offer)
{
    Console::Log(DescribeOffer(model, offer));
}

std::string StoreConditionalLogger::DescribeOffer(const StoreModel& model, const StoreOffer& offer)
{
    std::string& text = Global<OfferDescription>().stringBuilder;
    text.clear();
    const auto line = [&text](std::string_view label, const auto& value) {
        text += fmt::format("[{}: {}]\n", label, value);
    };
    text += fmt::format("Offer <{}> details :\n", offer.name);
    line("name", offer.name);
    line("type", TypeText(offer.type));
    line("identifier", offer.identifier);
    line("isRealMoney", TruthText(offer.isRealMoney));
    line("price", offer.price);
    if (offer.HasOldPrice()) {
        line("oldPrice", offer.oldPrice);
    }
    // When the product is missing or its formatted price is unset, the line stays in place with
    // nothing after the label.
    line("pack", offer.product ? offer.product->formattedPrice.value_or("") : std::string());
    line("packName", offer.packName);
    if (!offer.oldPackName.empty()) {
        line("oldPackName", offer.oldPackName);
    }
    if (!offer.lootReferences.empty()) {
        line("lootReferences", fmt::format("{}]", fmt::join(offer.lootReferences, ",")));
    }
    if (!offer.IsGacha()) {
        line("category", CategoryText(model, offer));
    }
    line("image", offer.visualItemImg);
    line("expandedImage", offer.visualExpItemImg);
    line("nameKey", offer.nameKey);
    line("subtitleKey", offer.subtitleKey);
    line("descKey", offer.descKey);
    line("stock", offer.stock);
    line("quantity", offer.quantity);
    line("stockRefresh", offer.stockRefresh);
    line("reference", offer.reference);
    line("dropGuarantee", offer.dropGuarantee);
    line("priorityId", offer.priorityId);
    line("prioripriorityNumbertyId", offer.priorityNumber);
    if (!offer.tags.empty()) {
        line("tags", TagsText(model, offer));
    }
    // This is a copy, as text refers to the shared buffer, so the caller's string stays whole when
    // the next call clears that buffer.
    return text;
}

void StoreConditionalLogger::LogPurchaseRequest(const StoreOffer& offer, const PlayerProgressionModel& progression,
                                                const Json::Members& parameters)
{
    Log("[PostOfferPurchaseController] [offerReference:" + std::to_string(offer.reference) + "]");
    // At most one of the two free openings is written: an offer that passes both tests shows
    // freeOpen alone. The dynamic sale and item lines are decided separately and can follow
    // either. A parameter left out of the request shows as "[freeOpen:]".
    if (offer.CanClaimFreeGacha()) {
        Log("[PostOfferPurchaseController] [freeOpen:" + ParameterText(parameters, RouteHelper::FREE_OPEN) + "]");
    } else if (offer.CanClaimFreeItemGacha(progression)) {
        Log("[PostOfferPurchaseController] [freeOpenItem:" + ParameterText(parameters, RouteHelper::FREE_OPEN_ITEM) +
            "]");
    }
    if (offer.IsDynamicSale()) {
        Log("[PostOfferPurchaseController] [dynamicSaleId:" + ParameterText(parameters, RouteHelper::DYNAMIC_SALE_ID) +
            "]");
    }
    if (offer.IsDynamicItem()) {
        Log("[PostOfferPurchaseController] [amount:" + ParameterText(parameters, RouteHelper::DYNAMIC_ITEM_AMOUNT) +
            "]");
    }
}

void StoreConditionalLogger::LogOffersAfterRemove(const Offers& offers, const Offers& gachas,
                                                  const OrderedMap<std::string, std::string>& categories,
                                                  const OrderedMap<std::string, Offers>& offersByCategory)
{
    Log("[StoreModel] Offer count after offersToRemove : {}", offers.size());
    Log("[StoreModel] Gacha count: {}", gachas.size());
    // Walks the known categories, so one with no entry in offersByCategory is still listed, with 0
    // offers, while an entry whose id is not in categories is left out.
    for (const auto& [categoryId, category] : categories) {
        const Offers* listed = offersByCategory.Find(categoryId);
        Log("[StoreModel] category: {0} counts {1} offers.", category, listed ? listed->size() : 0);
    }
}

} // namespace Halberd
