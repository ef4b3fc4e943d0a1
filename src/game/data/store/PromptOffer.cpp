/*
 * Handles offers that are shown to the player as prompts, and keeps their state as text. ToString
 * saves the terms and the appearance record but reduces each prompt to its offer's reference.
 * InitializeFromString restores that, and SetAttachedPrompt then gives a restored prompt its offer
 * and images again.
 */
#include "game/data/store/PromptOffer.h"

#include "base/containers/Lists.h"
#include "base/containers/OrderedSet.h"
#include "base/text/Strings.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/loop/Time.h"
#include "game/data/SyncMarks.h"

namespace Halberd {

namespace {

constexpr char CACHED_OFFER_REFERENCE[] = "cachedOfferReference";
// This name and the one above must match those in the Describe methods: ToString replaces the list
// written under it, and the reader looks for it there.
constexpr char PROMPTS[] = "prompts";
constexpr char APPEAR_COUNT[] = "appearCount";
constexpr char SESSION_COUNT[] = "sessionCount";
constexpr char OFFER_TIME[] = "offerTime";
constexpr char LAST_APPEAR_TIME[] = "lastAppearTime";
constexpr char HAS_LAST_APPEAR_TIME[] = "lastAppearTimeIsNotNull";

// Ties references instead of copying, so the result must not outlive the offer. Image size and
// appearance counts are left out and do not affect Equals.
auto Terms(const PromptOffer& offer)
{
    return std::tie(offer.name, offer.title, offer.description, offer.locOptValue, offer.maxAppearances,
                    offer.timingDelayOpt, offer.timingDelayTime, offer.newAppearanceDelayOpt,
                    offer.newAppearanceDelayTime);
}

// A set, so prompts that share a reference count once.
OrderedSet<uint32_t> OfferReferences(const PromptOffer& offer)
{
    OrderedSet<uint32_t> references;
    for (const AdHocPrompt& prompt : offer.prompts) {
        references.Add(prompt.cachedOfferReference);
    }
    return references;
}

} // namespace

void AdHocPrompt::Describe(TypeBuilder<AdHocPrompt>& type)
{
    type.Field(CACHED_OFFER_REFERENCE, &AdHocPrompt::cachedOfferReference);
    // Goes through the setter so that reading an offer also fills cachedOfferReference.
    type.Property("offer", &AdHocPrompt::Offer, &AdHocPrompt::SetOffer).Mark(SyncProperty());
    type.Field("backgroundImage", &AdHocPrompt::backgroundImage).Mark(SyncProperty());
    type.Field("itemImage", &AdHocPrompt::itemImage).Mark(SyncProperty());
}

// A real-money offer also needs its store product; other offers need only to be present.
bool AdHocPrompt::IsPromptValid() const
{
    return _offer && (!_offer->isRealMoney || _offer->product);
}

// Clearing the offer keeps the last reference, so the prompt can still be matched to its offer.
void AdHocPrompt::SetOffer(Ref<StoreOffer> offer)
{
    _offer = std::move(offer);
    if (_offer) {
        cachedOfferReference = _offer->reference;
    }
}

void PromptOffer::Describe(TypeBuilder<PromptOffer>& type)
{
    type.Mark(SyncProperty());
    type.Field("name", &PromptOffer::name);
    type.Field("title", &PromptOffer::title);
    type.Field("description", &PromptOffer::description);
    type.Field("sizeItemImg", &PromptOffer::sizeItemImg);
    type.Field("prompts", &PromptOffer::prompts);
    type.Field("locOptValue", &PromptOffer::locOptValue);
    type.Field("maxAppearances", &PromptOffer::maxAppearances);
    type.Field("timingDelayOpt", &PromptOffer::timingDelayOpt);
    type.Field("timingDelayTime", &PromptOffer::timingDelayTime);
    type.Field("newAppearanceDelayOpt", &PromptOffer::newAppearanceDelayOpt);
    type.Field("newAppearanceDelayTime", &PromptOffer::newAppearanceDelayTime);
}

// The first match wins, and no match throws. The list must not hold null entries.
Ref<StoreOffer> PromptOffer::GetOfferByReference(const std::vector<Ref<StoreOffer>>& offers, uint32_t reference)
{
    const auto* found = FindFirst(offers, [&](const Ref<StoreOffer>& offer) { return offer->reference == reference; });
    if (!found) {
        ThrowKeyNotFound(DescribeKey(reference));
    }
    return *found;
}

// Each prompt must have its offer by now, which a freshly restored one does not. The offer time is
// set to the moment of this call.
void PromptOffer::Initialize(const IAPModel& iapModel, const StoreModel& storeModel,
                             const LootTablesConfigModel& lootTablesConfig)
{
    for (const AdHocPrompt& prompt : prompts) {
        prompt.Offer()->Initialize(iapModel, storeModel, lootTablesConfig, true);
    }
    offerTime = Time::LocalNow();
}

// Empty text returns false and changes nothing.
bool PromptOffer::InitializeFromString(std::string_view text)
{
    if (text.empty()) {
        return false;
    }

    const Json saved = Json::Parse(text);
    JsonReader reader;
    reader.Read(*this, saved);
    appearCount = reader.Read<uint32_t>(saved.At(APPEAR_COUNT));
    // Each restore counts as a new session: a saved 2 becomes 3.
    sessionCount = reader.Read<uint32_t>(saved.At(SESSION_COUNT)) + 1;
    offerTime = DateTime::Parse(saved.At(OFFER_TIME).AsText());
    if (saved.At(HAS_LAST_APPEAR_TIME).AsBool()) {
        lastAppearTime = DateTime::Parse(saved.At(LAST_APPEAR_TIME).AsText());
    }
    return true;
}

// A missing last appearance is written as the minimum date, and the flag beside it tells the
// reader to ignore that date. The escape at the end is plain JSON, so "a@@b" is stored without any
// "@" and parses back to the same text.
std::string PromptOffer::ToString() const
{
    Json saved = JsonWriter().Write(*this);
    Json& savedPrompts = saved.Set(PROMPTS, Json::Array());
    for (const AdHocPrompt& prompt : prompts) {
        savedPrompts.Add(Json::Members{{CACHED_OFFER_REFERENCE, prompt.cachedOfferReference}});
    }

    saved.Set(APPEAR_COUNT, appearCount);
    saved.Set(SESSION_COUNT, sessionCount);
    saved.Set(OFFER_TIME, offerTime.ToText());
    saved.Set(LAST_APPEAR_TIME, lastAppearTime.value_or(DateTime::MinValue()).ToText());
    saved.Set(HAS_LAST_APPEAR_TIME, lastAppearTime.has_value());

    // Saved prompts are parted by "@@", which one of the server's texts could hold.
    return Strings::Replace(saved.ToText(), "@", "\\u0040");
}

// Using SetOffer keeps the cached reference in step with the new offer.
void PromptOffer::SetAttachedPrompt(const AdHocPrompt& prompt, int index)
{
    AdHocPrompt& attached = At(prompts, index);
    attached.SetOffer(prompt.Offer());
    attached.backgroundImage = prompt.backgroundImage;
    attached.itemImage = prompt.itemImage;
}

// Two prompts are DOUBLE, and one with an item image is ADVANCED. Anything else is BASIC,
// including no prompts, where the size test keeps front() from being called.
PromptTypeEnum PromptOffer::GetOfferType() const
{
    if (prompts.size() == 2) {
        return PromptTypeEnum::DOUBLE;
    }
    const bool hasOwnImage = prompts.size() == 1 && !prompts.front().itemImage.empty();
    return hasOwnImage ? PromptTypeEnum::ADVANCED : PromptTypeEnum::BASIC;
}

// ToString saves appearCount and the time, but not sessionAppearCount.
void PromptOffer::IncrementAppearCount()
{
    ++appearCount;
    ++sessionAppearCount;
    lastAppearTime = Time::LocalNow();
}

bool PromptOffer::Equals(const PromptOffer& other) const
{
    return Terms(*this) == Terms(other) && OfferReferences(*this) == OfferReferences(other);
}

} // namespace Halberd
