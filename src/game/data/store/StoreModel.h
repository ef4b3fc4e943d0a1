#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/gacha/GachaOddsConfig.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

class HubBannerConfig;
class IAPModel;
class PromptOffer;

/// The store as the server last sent it, indexed for the screens, and where the player is in it.
class StoreModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(StoreModel, AbstractStateModel);

public:
    /// Real-money purchases are on in this build.
    static constexpr bool IS_STORE_IAP_ENABLED = true;

    static void Describe(TypeBuilder<StoreModel>& type);

    /// Sorts, initialises and indexes the offers after new ones have arrived.
    void UpdateOffers(const IAPModel& iapModel, const LootTablesConfigModel& lootTablesConfig);
    void InitializeAfterLogin(const IAPModel& iapModel, const LootTablesConfigModel& lootTablesConfig)
    {
        UpdateOffers(iapModel, lootTablesConfig);
    }

    /// The banner's offer can then be found by its reference, unless another offer has it.
    void InitializeHubBanner(const IAPModel& iapModel, const LootTablesConfigModel& lootTablesConfig);
    void NotifyHubBannerUpdated() { hubBannerUpdated.Execute(); }

    Ref<StoreOffer> FindOfferByReference(uint32_t reference) const { return offersByRef.GetOr(reference, nullptr); }

    /// Ignores an empty offer.
    void SetOffer(uint32_t reference, Ref<StoreOffer> offer);

    /// Adds an offer that no category lists.
    void AddAdHocOffer(const Ref<StoreOffer>& offer);

    /// Of the offers that a category lists.
    int OffersCount() const;

    /// A contextual offer hides the store's own, until the store shows another.
    Ref<StoreOffer> CurrentStoreOffer() const
    {
        return _currentContextualOffer ? _currentContextualOffer : _currentStoreOffer;
    }
    void SetCurrentStoreOffer(Ref<StoreOffer> offer);
    Ref<StoreOffer> CurrentContextualStoreOffer() const { return _currentContextualOffer; }
    void SetCurrentContextualStoreOffer(Ref<StoreOffer> offer);

    const std::string& CurrentStoreCategoryId() const { return _currentStoreCategoryId; }
    void SetCurrentStoreCategoryId(std::string id) { ModifyCurrentCategory(std::move(id), true); }
    void ModifyCurrentCategory(std::string id, bool notify);

    /// The current offer and category. Neither raises a signal.
    void SaveStoreState();
    void RestoreSavedStoreState();

    void UpdateCurrentTransactionId();

    /// Warns of each thing that is wrong with the offer.
    bool IsOfferDataValid(const StoreOffer* offer) const;
    bool IsGachaOfferDataValid(uint32_t gachaId, Ref<StoreOffer>& offer) const;

    /// Keeps the tags, the gachas, the banner and the player's place.
    void Reset() override;
    void Destroy() override { Reset(); }

    std::vector<Ref<StoreOffer>> offers;
    std::vector<Ref<PromptOffer>> adHocAdvert;
    Ref<HubBannerConfig> hubBanner;
    int totalPurchases = 0;
    int totalStoreVisits = 0;

    /// Names by id.
    OrderedMap<std::string, std::string> categories;
    OrderedMap<std::string, std::string> tags;

    std::vector<Ref<StoreOffer>> gachas;
    OrderedMap<std::string, std::vector<Ref<StoreOffer>>> offersByCategory;
    OrderedMap<uint32_t, Ref<StoreOffer>> offersByRef;

    int currentStoreTab = 0;
    Ref<StoreOffer> savedStoreOffer;
    std::string savedCategory;
    float savedStoreScrollPosition = 0;
    float savedGachaScrollPosition = 0;

    /// The rarity that is open in a gacha's information, and what the odds tooltip shows.
    int gachaCategorySelected = 0;
    GachaOddsConfig currentGachaOddsConfig;
    float currentGachaOddsDropRate = 0;

    /// Of the last purchase.
    std::vector<RewardList> lastLootPurchased;
    std::vector<uint32_t> currentLootReferences;
    uint32_t gachaSequence = 0;

    /// On this device.
    int purchasedOffersCount = 0;
    std::string currentTransactionId;

    /// The next refresh ignores its cool-down.
    bool isDirty = false;

    Signal<> offersUpdated;
    Signal<> currentStoreOfferChanged;
    Signal<> currentContextualOfferReseted;
    Signal<const std::string&> categoryChanged;
    Signal<> hubBannerUpdated;

    // Raised by the screens and the controllers.
    Signal<StoreOffer&, const std::vector<RewardList>&> offerPurchased;
    Signal<StoreOffer&> priceChanged;
    Signal<const std::string&> storeCategorySelected;
    Signal<> storeOpened;
    Signal<> offerPurchasedClosed;
    Signal<> offerPopupClosed;

private:
    void IndexOffer(const Ref<StoreOffer>& offer);

    Ref<StoreOffer> _currentStoreOffer;
    Ref<StoreOffer> _currentContextualOffer;
    std::string _currentStoreCategoryId;
};

} // namespace Halberd
