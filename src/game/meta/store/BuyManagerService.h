/*
 * Declares the service that answers a missing cost, with one handler per kind of item behind a
 * single public entry point. The handlers share one signature so that they fit in one lookup
 * table, and the attempt refreshes meet again in ShowLocalOffer. The purchase handler closes the
 * loop by recording when an event refresh was bought.
 */
#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class CampaignsConfigModel;
class ConstantsConfigModel;
class ContextualOffersModel;
class EventModel;
class IBuyContext;
class ItemsConfigModel;
class LocalizationKey;
class PlayerProgressionModel;
class StoreModel;
class StoreOffer;
class TeamDeploymentModel;
struct RewardList;

/// What follows a tap on something the player cannot pay for: most missing items ask the server for a contextual
/// offer, the attempt refreshes build one here, and any other only shows the screen's message.
class BuyManagerService final : public VantorComplientService
{
    DECLARE_TYPE(BuyManagerService, VantorComplientService);

public:
    // Names that go into the hashed references, not texts for the player.
    static constexpr char campaignAttemptOfferName[] = "CAMPAIGN_ATTEMPT_REFRESH";
    static constexpr char eventAttemptOfferName[] = "EVENT_ATTEMPT_REFRESH";
    // {0} takes the offer name and {1} the running counter.
    static constexpr char attemptOfferReferenceFormat[] = "{0}_{1}";

    // The context is used only during the call and is not kept.
    void ProcessNewPurchase(const IBuyContext& context);

private:
    using Trigger = void (BuyManagerService::*)(const IBuyContext&);

    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;

    void FillTriggers();
    void GenericContextualTrigger(const IBuyContext& context, uint32_t triggerId);
    void ContextualTriggerPVEEnergy(const IBuyContext& context);
    void ContextualTriggerPVPEnergy(const IBuyContext& context);
    void ContextualTriggerSoftCurrency(const IBuyContext& context);
    void ContextualTriggerHardCurrency(const IBuyContext& context);
    void ContextualTriggerSimulateToken(const IBuyContext& context);
    void ContextualTriggerEventCampaign(const IBuyContext& context);
    void ContextualTriggerEventRaid(const IBuyContext& context);
    void ContextualTriggerEventWeapon(const IBuyContext& context);
    void ContextualTriggerEventAttempts(const IBuyContext& context);
    void ContextualTriggerCampaignAttempt(const IBuyContext& context);
    void ContextualTriggerCyclicShopRefresh(const IBuyContext& context);

    /// The one offer of a contextual offer built here.
    void ShowLocalOffer(uint32_t itemId, uint32_t amount, const LocalizationKey& description, Ref<StoreOffer> offer);
    // Bound to the store model's offerPurchased, so it sees purchases of all kinds of offer.
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& rewards);
    void SaveEventAttemptBuyTime();

    // Filled once in Start and keyed by item id.
    OrderedMap<uint32_t, Trigger> _itemToTriggerid;
    // This handle and the next three are set in Start.
    Handle<ConstantsConfigModel> _constantModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<ItemsConfigModel> _itemConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    // This handle and those below are set in OnCustomTesselReady. Destroy tests this one before
    // unbinding.
    Handle<StoreModel> _storeModel;
    Handle<EventModel> _eventModel;
    // The hand-over point to ContextualOfferService, which shows what is put here.
    Handle<ContextualOffersModel> _contextualOfferModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
