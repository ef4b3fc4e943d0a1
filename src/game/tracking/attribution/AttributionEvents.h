#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/types/Type.h"

namespace Halberd {

/// Names what it marks for the attribution service: on an event's class, the event; on one of its fields, the
/// attribute under which the field is reported. A class's own mark counts, not its base's.
struct TrackingKeyNameAttribute
{
    std::string name;
};

/// A milestone that the game reports, with its attributes in order.
class ITrackingEvent
{
public:
    virtual ~ITrackingEvent() = default;

    virtual std::string GetEventName() const = 0;
    virtual OrderedMap<std::string, Json> GetAttributes() const = 0;
};

/// Marks the events that go to the attribution service; the service sends no other.
class IAttributionEvent : public ITrackingEvent
{
};

/// An event that takes its name from its class's mark, and its attributes from its marked fields.
class AbstractTrackingEvent : public Object, public IAttributionEvent
{
    DECLARE_TYPE(AbstractTrackingEvent, Object);

public:
    std::string GetEventName() const override;
    OrderedMap<std::string, Json> GetAttributes() const override;
};

/// "af_player_level" and the level: "af_player_level_10".
class AbstractPlayerLevelEvent : public AbstractTrackingEvent
{
    DECLARE_TYPE(AbstractPlayerLevelEvent, AbstractTrackingEvent);

public:
    std::string GetEventName() const override { return _name; }

protected:
    /// Reads the concrete class's mark, so it is called by that class's constructor.
    void NameAfter(int level);

private:
    std::string _name;
};

/// A purchase for real money, with the facts of the product sold.
class AbstractPurchaseTrackingEvent : public AbstractTrackingEvent
{
    DECLARE_TYPE(AbstractPurchaseTrackingEvent, AbstractTrackingEvent);

public:
    /// A new event of type T with this one's facts.
    template <class T>
    Ref<T> To() const
    {
        auto event = New<T>();
        event->revenue = revenue;
        event->contentType = contentType;
        event->contentId = contentId;
        event->content = content;
        event->price = price;
        event->quantity = quantity;
        event->currency = currency;
        event->orderId = orderId;
        event->qorvanaTransactionId = qorvanaTransactionId;
        return event;
    }

    /// In units of the product's currency.
    float revenue = 0;

    /// The product's type, id and item type.
    std::string contentType;
    std::string contentId;
    std::string content;
    float price = 0;
    int32_t quantity = 0;

    /// ISO 4217.
    std::string currency;

    /// The platform store's, and the game server's.
    std::string orderId;
    std::string qorvanaTransactionId;
};

/// The forced tutorial's end.
class AbstractTutorialCompletionEvent : public AbstractTrackingEvent
{
    DECLARE_TYPE(AbstractTutorialCompletionEvent, AbstractTrackingEvent);

public:
    std::string Success;
    std::string ContentId;
    std::string Content;
};

/// A marketing cohort the player is in, by its family's name and its level: "af_seg_engage_2".
class BaseAttributionSegmentationEvent : public AbstractTrackingEvent
{
    DECLARE_TYPE(BaseAttributionSegmentationEvent, AbstractTrackingEvent);

public:
    std::string GetEventName() const override;
    virtual std::string SegmentationName() const = 0;

    uint32_t segmentationLevel = 1;
};

// The catalogue. Each is named by the mark in its Describe.

class AttributionIAPShopVisitEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionIAPShopVisitEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionIAPShopVisitEvent>& type);
};

class AttributionFirstIAPShopVisitEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionFirstIAPShopVisitEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionFirstIAPShopVisitEvent>& type);
};

class AttributionFirstPurchaseEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionFirstPurchaseEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionFirstPurchaseEvent>& type);
};

class AttributionSecondPurchaseEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionSecondPurchaseEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionSecondPurchaseEvent>& type);
};

/// Every purchase, with its revenue and prices as text in the invariant culture.
class AttributionPurchaseEvent final : public AbstractPurchaseTrackingEvent
{
    DECLARE_TYPE(AttributionPurchaseEvent, AbstractPurchaseTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPurchaseEvent>& type);

    OrderedMap<std::string, Json> GetAttributes() const override;
};

class AttributionPurchaseStarterPackLargeEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionPurchaseStarterPackLargeEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPurchaseStarterPackLargeEvent>& type);
};

class AttributionPurchaseStarterPackLargeD0Event final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionPurchaseStarterPackLargeD0Event, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPurchaseStarterPackLargeD0Event>& type);
};

class AttributionPurchaseStarterPackSmallEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionPurchaseStarterPackSmallEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPurchaseStarterPackSmallEvent>& type);
};

class AttributionPurchaseStarterPackSmallD0Event final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionPurchaseStarterPackSmallD0Event, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPurchaseStarterPackSmallD0Event>& type);
};

class AttributionPlayerLevelEvent final : public AbstractPlayerLevelEvent
{
    DECLARE_TYPE(AttributionPlayerLevelEvent, AbstractPlayerLevelEvent);

public:
    explicit AttributionPlayerLevelEvent(int level = 0) { NameAfter(level); }
    static void Describe(TypeBuilder<AttributionPlayerLevelEvent>& type);
};

class AttributionCompleatedLevel5AtD0Event final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionCompleatedLevel5AtD0Event, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionCompleatedLevel5AtD0Event>& type);
};

class AttributionCompleatedLevel7AtD0Event final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionCompleatedLevel7AtD0Event, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionCompleatedLevel7AtD0Event>& type);
};

class AttributionGuildUnlockedEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionGuildUnlockedEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionGuildUnlockedEvent>& type);
};

class AttributionPVPUnlockedEvent final : public AbstractTrackingEvent
{
    DECLARE_TYPE(AttributionPVPUnlockedEvent, AbstractTrackingEvent);

public:
    static void Describe(TypeBuilder<AttributionPVPUnlockedEvent>& type);
};

class AttributionTutorialCompletionEvent final : public AbstractTutorialCompletionEvent
{
    DECLARE_TYPE(AttributionTutorialCompletionEvent, AbstractTutorialCompletionEvent);

public:
    static void Describe(TypeBuilder<AttributionTutorialCompletionEvent>& type);
};

class AttributionEngageEvent final : public BaseAttributionSegmentationEvent
{
    DECLARE_TYPE(AttributionEngageEvent, BaseAttributionSegmentationEvent);

public:
    std::string SegmentationName() const override { return "af_seg_engage"; }
};

class AttributionMonetEvent final : public BaseAttributionSegmentationEvent
{
    DECLARE_TYPE(AttributionMonetEvent, BaseAttributionSegmentationEvent);

public:
    std::string SegmentationName() const override { return "af_seg_monet"; }
};

class AttributionWinbackEvent final : public BaseAttributionSegmentationEvent
{
    DECLARE_TYPE(AttributionWinbackEvent, BaseAttributionSegmentationEvent);

public:
    std::string SegmentationName() const override { return "af_seg_winback"; }
};

} // namespace Halberd
