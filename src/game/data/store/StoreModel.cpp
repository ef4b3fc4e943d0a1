/*
 * Keeps the offers in the order and the lookups that the screens read, tracks which offer and
 * category are current, and checks an offer's data. Fresh offers go through UpdateOffers, which
 * sorts, initialises and indexes them, then handles the banner's offer, then signals. The list,
 * the lookups and the current offer share the same objects, so a change made through one shows in
 * the others. The validity checks rely on that initialisation, because it binds the real-money
 * products.
 */
#include "game/data/store/StoreModel.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/SyncMarks.h"
#include "game/data/store/HubBannerConfig.h"
#include "game/data/store/PromptOffer.h"
#include "game/helpers/logs/StoreConditionalLogger.h"

#include <fmt/format.h>

namespace Halberd {

// The lookups and `gachas` are not registered, because UpdateOffers rebuilds them from `offers`.
void StoreModel::Describe(TypeBuilder<StoreModel>& type)
{
    type.Mark(SyncModel{"store"});
    type.Mark(SyncProperty());
    type.Field("offers", &StoreModel::offers);
    type.Field("categories", &StoreModel::categories);
    type.Field("tags", &StoreModel::tags);
    type.Field("adHocAdvert", &StoreModel::adHocAdvert);
    type.Field("hubBanner", &StoreModel::hubBanner);
    type.Field("totalPurchases", &StoreModel::totalPurchases);
    type.Field("totalStoreVisits", &StoreModel::totalStoreVisits);
}

void StoreModel::UpdateOffers(const IAPModel& iapModel, const LootTablesConfigModel& lootTablesConfig)
{
    // Sorting comes first because the category lists and `gachas` are filled in this order. The
    // sort is stable: of priorities 5, 9, 5 the 9 moves to the front and the two 5s keep their
    // order.
    StableSortByDescending(offers, &StoreOffer::orderPriority);
    LOG_STORE(LogOffers(*this, offers));

    offersByCategory.Clear();
    offersByRef.Clear();
    gachas.clear();
    for (const Ref<StoreOffer>& offer : offers) {
        offer->Initialize(iapModel, *this, lootTablesConfig, false);
        IndexOffer(offer);
    }

    // Follows the loop, so that a listed offer with the same reference keeps its entry in the
    // lookup.
    InitializeHubBanner(iapModel, lootTablesConfig);
    LOG_STORE(LogOffersAfterRemove(offers, gachas, categories, offersByCategory));
    offersUpdated.Execute();
}

void StoreModel::IndexOffer(const Ref<StoreOffer>& offer)
{
    offersByRef.Set(offer->reference, offer);
    if (offer->IsGacha()) {
        gachas.push_back(offer);
    }

    // Without a category the offer can still be found by reference, but OffersCount leaves it out.
    if (offer->category) {
        offersByCategory.GetOrAdd(*offer->category).push_back(offer);
    } else {
        LiveLogger::LogWarning("[StoreModel] offer " + offer->identifier + " has invalid category: (NULL)");
        LiveLogger::Log(offer->LogString(*this));
        StoreConditionalLogger::LogOfferNotConditional(*this, *offer);
    }
}

void StoreModel::InitializeHubBanner(const IAPModel& iapModel, const LootTablesConfigModel& lootTablesConfig)
{
    if (const Ref<StoreOffer> offer = hubBanner ? hubBanner->storeOffer : nullptr) {
        offersByRef.TryAdd(offer->reference, offer);
        // Runs even when TryAdd kept another offer, as the banner still holds this one.
        offer->Initialize(iapModel, *this, lootTablesConfig, false);
    }
}

void StoreModel::SetOffer(uint32_t reference, Ref<StoreOffer> offer)
{
    if (offer) {
        offersByRef.Set(reference, std::move(offer));
    }
}

// The offer must not be null, since its reference is read at once. OffersCount does not include it
// before the next UpdateOffers.
void StoreModel::AddAdHocOffer(const Ref<StoreOffer>& offer)
{
    SetOffer(offer->reference, offer);
    offers.push_back(offer);
}

int StoreModel::OffersCount() const
{
    int count = 0;
    for (const auto& [category, listed] : offersByCategory) {
        count += Count(listed);
    }
    return count;
}

void StoreModel::SetCurrentStoreOffer(Ref<StoreOffer> offer)
{
    _currentStoreOffer = std::move(offer);
    currentStoreOfferChanged.Execute();
    // Cleared after the signal: a listener that calls CurrentStoreOffer() still gets the
    // contextual offer if one was set.
    _currentContextualOffer = nullptr;
}

void StoreModel::SetCurrentContextualStoreOffer(Ref<StoreOffer> offer)
{
    _currentContextualOffer = std::move(offer);
    // Setting a contextual offer is silent; clearing it here raises the signal.
    if (!_currentContextualOffer) {
        currentContextualOfferReseted.Execute();
    }
}

void StoreModel::ModifyCurrentCategory(std::string id, bool notify)
{
    // Copied rather than moved, because the signal below still passes `id`. An empty id is stored
    // without a signal.
    _currentStoreCategoryId = id;
    if (notify && !id.empty()) {
        categoryChanged.Execute(id);
    }
}

void StoreModel::SaveStoreState()
{
    savedStoreOffer = _currentStoreOffer;
    savedCategory = _currentStoreCategoryId;
}

void StoreModel::RestoreSavedStoreState()
{
    // A contextual offer is neither saved nor cleared, so it still hides the restored one.
    _currentStoreOffer = savedStoreOffer;
    _currentStoreCategoryId = savedCategory;
}

void StoreModel::UpdateCurrentTransactionId()
{
    const Ref<StoreOffer> offer = CurrentStoreOffer();
    currentTransactionId = offer ? offer->GetOfferEcoTransactionId() : std::string();
}

bool StoreModel::IsOfferDataValid(const StoreOffer* offer) const
{
    if (!offer || Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED) {
        return false;
    }

    bool isValid = true;
    // Notes the failure without returning, so that one call can report several problems.
    const auto refuse = [&](std::string_view reason) {
        LiveLogger::LogWarning(fmt::format("[STOREMODEL] Invalid offer: {}\n[{}]", reason, offer->LogString(*this)));
        isValid = false;
    };

    if (offer->reference == 0) {
        refuse("reference is null");
    }
    if (offer->lootReferences.empty()) {
        refuse("lootReferences is null or empty");
    }
    for (const std::string& tag : offer->tags) {
        if (!tags.Contains(tag)) {
            refuse("tags does not exist in model [" + tag + "]");
        }
    }
    if (offer->isRealMoney && !offer->product) {
        refuse("the platform's store has no product " + offer->packName);
    }
    return isValid;
}

bool StoreModel::IsGachaOfferDataValid(uint32_t gachaId, Ref<StoreOffer>& offer) const
{
    if (gachaId == 0 || Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED) {
        return false;
    }
    // `offer` is filled even if the checks then refuse it; the early return above leaves it as it
    // was.
    offer = FindOfferByReference(gachaId);
    return IsOfferDataValid(offer.Get());
}

void StoreModel::Reset()
{
    Super::Reset();
    offersByCategory.Clear();
    offersByRef.Clear();
    categories.Clear();
    offers.clear();
    adHocAdvert.clear();
}

} // namespace Halberd
