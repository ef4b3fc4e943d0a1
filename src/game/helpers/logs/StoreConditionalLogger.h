#pragma once

#include "base/json/Json.h"
#include "base/object/Ref.h"
#include "engine/logging/SharedConditionalLogger.h"

#include <fmt/format.h>

#include <string>
#include <vector>

/// Runs a call of the store logger in a build that lists LOG_STORE in LOG_SWITCHES; elsewhere neither the call nor
/// its arguments run: `LOG_STORE(LogOffers(*this, offers));`.
#define LOG_STORE(call)                                                                                                \
    do {                                                                                                               \
        if constexpr (::Halberd::StoreConditionalLogger::IS_ON) {                                                      \
            ::Halberd::StoreConditionalLogger::call;                                                                   \
        }                                                                                                              \
    } while (false)

namespace Halberd {

class PlayerProgressionModel;
class StoreModel;
class StoreOffer;

/// Describes, for whoever works on the store, its offers, the purchases asked for and what the store model keeps.
/// Everything goes straight to the console, so it shows in every server environment.
class StoreConditionalLogger
{
public:
    static constexpr bool IS_ON = Base::IsLogSwitchOn("LOG_STORE");

    using Offers = std::vector<Ref<StoreOffer>>;

    template <class... Args>
    static void Log(fmt::format_string<Args...> message, Args&&... arguments)
    {
        Log(std::string_view(fmt::format(message, std::forward<Args>(arguments)...)));
    }

    static void Log(std::string_view message);
    static void LogOffers(const StoreModel& model, const Offers& offers);
    static void LogOffer(const StoreModel& model, const StoreOffer& offer);

    /// Built in every build: the store model and the purchases call it when an offer is wrong.
    static void LogOfferNotConditional(const StoreModel& model, const StoreOffer& offer);

    /// The offer's description, one line a field.
    static std::string DescribeOffer(const StoreModel& model, const StoreOffer& offer);

    static void LogPurchaseRequest(const StoreOffer& offer, const PlayerProgressionModel& progression,
                                   const Json::Members& parameters);
    static void LogOffersAfterRemove(const Offers& offers, const Offers& gachas,
                                     const OrderedMap<std::string, std::string>& categories,
                                     const OrderedMap<std::string, Offers>& offersByCategory);
};

} // namespace Halberd
