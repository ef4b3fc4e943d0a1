#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/store/PromptOffer.h"

#include <array>
#include <deque>

namespace Halberd {

/// The prompts that the server has scheduled, kept in the preferences from one session to the next. Each place of the
/// game has a queue of those that may fall due in this session.
class PromptModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(PromptModel, AbstractStateModel);

public:
    static constexpr uint32_t TIMING_IMMEDIATELY_OPT = 0;
    static constexpr uint32_t TIMING_NEXTDAY_OPT = 1;
    static constexpr uint32_t TIMING_NEXTLOGIN_OPT = 2;
    static constexpr uint32_t TIMING_BYTIME_OPT = 3;

    static constexpr char OFFER_SEPARATOR[] = "@@";

    /// Takes the saved prompts out of the preferences.
    PromptModel();

    static bool CanProcessNow(const PromptOffer& offer);
    static bool CanProcessInThisSession(const PromptOffer& offer);

    /// No two are equal.
    const std::vector<Ref<PromptOffer>>& Offers() const { return _offers; }

    /// Warns of a prompt that is known already.
    void AddOffer(const Ref<PromptOffer>& offer);

    /// Queues the prompt, if it is due now or may be later in this session.
    void TryInternalAddOffer(const Ref<PromptOffer>& offer);

    /// Keeps the prompt for later.
    void DelayOffer(const Ref<PromptOffer>& offer);
    void DeleteDeferredOffer(const PromptOffer& offer);

    // Each looks at one prompt, the first of its queue. If that is not due it goes to the back, and none is returned.
    Ref<PromptOffer> ConsumeNolocOffer() { return Consume(ANYWHERE); }
    Ref<PromptOffer> ConsumeMainHubOffer() { return Consume(HUB); }
    Ref<PromptOffer> ConsumeSoldierSheetOffer() { return Consume(SOLDIER_SHEET); }
    Ref<PromptOffer> ConsumeCampaignSelectScreenOffer() { return Consume(CAMPAIGN_CHOICE); }
    Ref<PromptOffer> ConsumeStoreOffer() { return Consume(STORE); }
    Ref<PromptOffer> ConsumeGachaOffer() { return Consume(GACHA); }

    void SavePromptOffers() const;
    void Clear();

    /// The prompt on screen.
    Ref<PromptOffer> currentOffer;

private:
    /// The values of a prompt's `locOptValue`.
    enum Location : uint32_t
    {
        ANYWHERE,
        HUB,
        SOLDIER_SHEET,
        CAMPAIGN_CHOICE,
        STORE,
        GACHA,
        LOCATION_COUNT
    };

    void Restore(std::string_view savedOffer);
    int IndexOfEqual(const PromptOffer& offer) const;
    void InternalAddOffer(const Ref<PromptOffer>& offer);
    Ref<PromptOffer> Consume(Location location);

    std::vector<Ref<PromptOffer>> _offers;
    std::array<std::deque<Ref<PromptOffer>>, LOCATION_COUNT> _queues;
};

} // namespace Halberd
