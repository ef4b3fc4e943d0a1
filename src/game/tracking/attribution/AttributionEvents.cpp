/*
 * Gives each attribution event its reported name and attributes. The Describe functions put marks
 * on the type data, and the base GetEventName and GetAttributes read them back through the
 * object's type when called. Player level events add a number to their marked name, and
 * segmentation events add one to a name that the subclass supplies. The purchase event lists its
 * attributes by hand instead of marking fields.
 */
#include "game/tracking/attribution/AttributionEvents.h"

#include "base/Error.h"
#include "base/text/Numbers.h"
#include "base/types/JsonWriter.h"

namespace Halberd {
namespace {

// Puts the name on the class being described, which is where GetEventName looks for it.
template <class Event>
void Name(TypeBuilder<Event>& type, std::string name)
{
    type.Mark(TrackingKeyNameAttribute{std::move(name)});
}

} // namespace

std::string AbstractTrackingEvent::GetEventName() const
{
    // Only a mark on the object's own class counts, so a subclass that relies on this method and
    // has no mark throws, even if its base is named.
    const auto* mark = GetType().FindOwnMark<TrackingKeyNameAttribute>();
    if (!mark) {
        throw InvalidOperationError(GetType().Name() + " is not named for the attribution service");
    }
    return mark->name;
}

OrderedMap<std::string, Json> AbstractTrackingEvent::GetAttributes() const
{
    OrderedMap<std::string, Json> attributes;
    const std::vector<const FieldInfo*>& fields = GetType().Fields();
    if (fields.empty()) {
        return attributes;
    }
    // The whole object is written to JSON once. Each marked field's value is then taken out by the
    // field's name and stored under the mark's name, so ContentId is reported as af_content_id.
    // Unmarked fields are left out.
    const Json values = JsonWriter().Write(static_cast<const Object&>(*this));
    for (const FieldInfo* field : fields) {
        if (const auto* mark = field->FindMark<TrackingKeyNameAttribute>()) {
            attributes.Add(mark->name, values.At(field->Name()));
        }
    }
    return attributes;
}

void AbstractPlayerLevelEvent::NameAfter(int level)
{
    // The base version is called by its full name because this class's own override returns _name,
    // which is not filled yet. A mark of af_player_level and a level of 10 give
    // af_player_level_10.
    _name = AbstractTrackingEvent::GetEventName() + "_" + std::to_string(level);
}

std::string BaseAttributionSegmentationEvent::GetEventName() const
{
    // No mark is read here, so a segmentation class needs no Describe. SegmentationName
    // af_seg_monet with level 3 gives af_seg_monet_3.
    return SegmentationName() + "_" + std::to_string(segmentationLevel);
}

void AttributionIAPShopVisitEvent::Describe(TypeBuilder<AttributionIAPShopVisitEvent>& type)
{
    Name(type, "af_iap_shop_visit");
}

void AttributionFirstIAPShopVisitEvent::Describe(TypeBuilder<AttributionFirstIAPShopVisitEvent>& type)
{
    Name(type, "af_first_iap_shop_visit");
}

void AttributionFirstPurchaseEvent::Describe(TypeBuilder<AttributionFirstPurchaseEvent>& type)
{
    Name(type, "af_first_purchase");
}

void AttributionSecondPurchaseEvent::Describe(TypeBuilder<AttributionSecondPurchaseEvent>& type)
{
    Name(type, "af_second_purchase");
}

void AttributionPurchaseEvent::Describe(TypeBuilder<AttributionPurchaseEvent>& type)
{
    Name(type, "af_purchase");
}

// Replaces the lookup by marks, as the purchase fields carry none: a field added to the purchase
// event is reported only once it is added here too. Revenue and price go in as text, while
// quantity stays a number.
OrderedMap<std::string, Json> AttributionPurchaseEvent::GetAttributes() const
{
    OrderedMap<std::string, Json> attributes;
    attributes.Add("af_revenue", Numbers::ToText(revenue));
    attributes.Add("af_content_type", contentType);
    attributes.Add("af_content_id", contentId);
    attributes.Add("af_content", content);
    attributes.Add("af_price", Numbers::ToText(price));
    attributes.Add("af_quantity", quantity);
    attributes.Add("af_currency", currency);
    attributes.Add("af_order_id", orderId);
    attributes.Add("af_qorvana_transaction_id", qorvanaTransactionId);
    return attributes;
}

void AttributionPurchaseStarterPackLargeEvent::Describe(TypeBuilder<AttributionPurchaseStarterPackLargeEvent>& type)
{
    Name(type, "af_purchase_starterpack-large");
}

void AttributionPurchaseStarterPackLargeD0Event::Describe(TypeBuilder<AttributionPurchaseStarterPackLargeD0Event>& type)
{
    Name(type, "af_purchase_starterpack-large_D0");
}

void AttributionPurchaseStarterPackSmallEvent::Describe(TypeBuilder<AttributionPurchaseStarterPackSmallEvent>& type)
{
    Name(type, "af_purchase_starterpack-small");
}

void AttributionPurchaseStarterPackSmallD0Event::Describe(TypeBuilder<AttributionPurchaseStarterPackSmallD0Event>& type)
{
    Name(type, "af_purchase_starterpack-small_D0");
}

void AttributionPlayerLevelEvent::Describe(TypeBuilder<AttributionPlayerLevelEvent>& type)
{
    // Only the stem of the name: the constructor appends the level through NameAfter, so the
    // default level of 0 gives af_player_level_0.
    Name(type, "af_player_level");
}

void AttributionCompleatedLevel5AtD0Event::Describe(TypeBuilder<AttributionCompleatedLevel5AtD0Event>& type)
{
    Name(type, "af_lvl-5_day0");
}

void AttributionCompleatedLevel7AtD0Event::Describe(TypeBuilder<AttributionCompleatedLevel7AtD0Event>& type)
{
    Name(type, "af_lvl-7_day0");
}

void AttributionGuildUnlockedEvent::Describe(TypeBuilder<AttributionGuildUnlockedEvent>& type)
{
    Name(type, "af_guild_unlocked");
}

void AttributionPVPUnlockedEvent::Describe(TypeBuilder<AttributionPVPUnlockedEvent>& type)
{
    Name(type, "af_pvp_unlocked");
}

void AttributionTutorialCompletionEvent::Describe(TypeBuilder<AttributionTutorialCompletionEvent>& type)
{
    Name(type, "af_tutorial_completion");
    // The fields are declared in the abstract base, which marks none of them, so they are tied to
    // their attribute names here. The first argument is also the key under which GetAttributes
    // looks up the value.
    type.Field("Success", &AttributionTutorialCompletionEvent::Success).Mark(TrackingKeyNameAttribute{"af_success"});
    type.Field("ContentId", &AttributionTutorialCompletionEvent::ContentId)
        .Mark(TrackingKeyNameAttribute{"af_content_id"});
    type.Field("Content", &AttributionTutorialCompletionEvent::Content).Mark(TrackingKeyNameAttribute{"af_content"});
}

} // namespace Halberd
