#pragma once

#include "base/time/DateTime.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

/// Which popup shows a prompt.
enum class PromptTypeEnum
{
    UNCATEGORIZED,
    BASIC,
    ADVANCED,
    DOUBLE
};
ENUM_NAMES(PromptTypeEnum, UNCATEGORIZED, BASIC, ADVANCED, DOUBLE)

/// One of the store offers that a prompt advertises.
class AdHocPrompt
{
public:
    static void Describe(TypeBuilder<AdHocPrompt>& type);

    const Ref<StoreOffer>& Offer() const { return _offer; }
    void SetOffer(Ref<StoreOffer> offer);

    /// It has its offer, and a real-money offer its platform product.
    bool IsPromptValid() const;
    const std::string& GetValidImage() const { return itemImage.empty() ? _offer->visualItemImg : itemImage; }

    std::string backgroundImage;
    std::string itemImage;

    /// All that is kept of the offer from one session to the next.
    uint32_t cachedOfferReference = 0;

private:
    Ref<StoreOffer> _offer;
};

/// A popup that advertises one or two store offers, with the server's rules on where, when and how often it appears.
class PromptOffer final : public Object
{
    DECLARE_TYPE(PromptOffer, Object);

public:
    static void Describe(TypeBuilder<PromptOffer>& type);

    /// Throws when the list holds none.
    static Ref<StoreOffer> GetOfferByReference(const std::vector<Ref<StoreOffer>>& offers, uint32_t reference);

    /// For a prompt that has just arrived, with all its offers.
    void Initialize(const IAPModel& iapModel, const StoreModel& storeModel,
                    const LootTablesConfigModel& lootTablesConfig);

    /// Reads what ToString wrote in an earlier session. False for an empty text; throws for a damaged one.
    bool InitializeFromString(std::string_view text);

    /// The saved form, which holds no "@".
    std::string ToString() const;

    std::vector<AdHocPrompt> GetAttachedPrompts() const { return prompts; }
    void SetAttachedPrompt(const AdHocPrompt& prompt, int index);
    PromptTypeEnum GetOfferType() const;

    void IncrementAppearCount();
    bool CanAppearAgain() const { return appearCount < maxAppearances; }

    /// The same texts, rules and offers. The picture's size, the counters and the times do not count.
    bool Equals(const PromptOffer& other) const;

    std::string name;
    std::string title;
    std::string description;
    uint32_t sizeItemImg = 0;
    std::vector<AdHocPrompt> prompts;

    /// 1 the hub, 2 the soldier sheet, 3 the campaign choice, 4 the store, 5 the gacha; any other value is anywhere.
    uint32_t locOptValue = 0;
    uint32_t maxAppearances = 0;

    /// When it first appears, and when again: a timing option of PromptModel, and seconds for the one that needs them.
    uint32_t timingDelayOpt = 0;
    uint32_t timingDelayTime = 0;
    uint32_t newAppearanceDelayOpt = 0;
    uint32_t newAppearanceDelayTime = 0;

    uint32_t appearCount = 0;
    uint32_t sessionAppearCount = 0;

    /// The sessions begun since it arrived.
    uint32_t sessionCount = 0;

    /// Local times.
    DateTime offerTime;
    std::optional<DateTime> lastAppearTime;
};

} // namespace Halberd
