#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class ItemsConfigModel;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PromptModel;
class StoreModel;
class StoreOffer;
struct RewardList;

/// Reports how the player leaves the store or the gacha store: to an offer, by the back button, or to another tab.
class StoreExitTracker final : public AttributedTracker
{
    DECLARE_TYPE(StoreExitTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "STORE_EXIT";

    StoreExitTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override;

private:
    void OnStoreCategorySelected(const std::string& previousCategory);
    void ReportStore(const std::string& category, const std::string& exit);
    void Report(const char* store, const std::string& tab, const std::vector<Ref<StoreOffer>>* offers,
                const std::string& exit);
    void EnterStore(const StateController& origin);

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<StoreModel> _storeModel;

    /// Absent before the first store entry.
    std::optional<std::string> _storeOrigin;
    double _currentStoreEnterTime = 0;
};

/// Reports each offer that the player looked at and left, and each purchase.
class StoreOfferViewTracker final : public AttributedTracker
{
    DECLARE_TYPE(StoreOfferViewTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "STORE_OFFER_VIEW";

    StoreOfferViewTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override;

private:
    void OnOfferPopupClosed();
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
    void OnPopupClosed(IPopup& popup);
    void Report(const char* store, const StoreOffer* offer, bool purchased, const std::string& gachaSequence);

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTableModel;

    double _currentStoreOfferTime = 0;
    std::string _storeAttributionScreen;
    Handle<IPopup> _currentPopup;
};

/// Reports the end of each prompt offer popup, and which of its offers the player took.
class PromptOfferExitTracker final : public AttributedTracker
{
    DECLARE_TYPE(PromptOfferExitTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "PROMPT_OFFER_EXIT";

    PromptOfferExitTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override {}

private:
    void OnPopupHideEnded(IPopup& popup);

    Handle<PromptModel> _promptModel;
    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _progressionModel;
    double _currentPromptOfferTime = 0;
};

/// Reports each purchase of an offer paid in a game currency.
class UnrealOfferPurchaseTracker final : public AttributedTracker
{
    DECLARE_TYPE(UnrealOfferPurchaseTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.iap.secondaryStore";

    UnrealOfferPurchaseTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
    std::string CurrencyName(uint32_t currencyId) const;

    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<PlayerProgressionModel> _progressionModel;
    Handle<StoreModel> _storeModel;
    Handle<ItemsConfigModel> _itemsModel;
};

} // namespace Halberd
