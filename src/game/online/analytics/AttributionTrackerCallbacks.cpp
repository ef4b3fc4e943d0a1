/*
 * Turns the attribution SDK's JSON payloads into typed records, stores them and forwards them to
 * the provider in Parent, if there is one. A payload passes from its handler through the readers
 * TextOf and CostOf, which differ in strictness: a missing text becomes none, while a missing or
 * unreadable cost throws FormatError. The parsing code catches that error and logs it, so it does
 * not reach the SDK's call.
 */
#include "game/online/analytics/AttributionTrackerCallbacks.h"

#include "base/json/Json.h"
#include "base/text/Numbers.h"
#include "engine/scene/Scenes.h"
#include "game/online/analytics/AttributionAnalyticsProvider.h"
#include "game/online/analytics/Logger.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

Logger& Log()
{
    return LoggerOf<AttributionTrackerCallbacks>();
}

/// A key that is missing gives none.
std::optional<std::string> TextOf(const Json& record, std::string_view key)
{
    const Json* value = record.Find(key);
    if (!value || value->IsNull()) {
        return std::nullopt;
    }
    // A value that is neither text nor null is kept as its JSON text, so a campaign sent as the
    // number 42 is read as "42".
    return value->IsText() ? value->AsText() : value->ToText();
}

/// A cost may come as a number or as its text, which is read without the locale.
float CostOf(const Json& record, std::string_view key)
{
    const Json* value = record.Find(key);
    if (!value) {
        throw FormatError(fmt::format("The conversion has no '{}'", key));
    }
    if (value->IsNumber()) {
        return static_cast<float>(value->AsDouble());
    }
    // Both 1.2 and "1.2" give 1.2. A JSON null is neither number nor text, so it ends in the
    // exception below.
    const std::optional<float> cost = value->IsText() ? Numbers::TryParse<float>(value->AsText()) : std::nullopt;
    if (!cost) {
        throw FormatError(fmt::format("The conversion's '{}' is not a number", key));
    }
    return *cost;
}

} // namespace

void AttributionTrackerCallbacks::OnCreate()
{
    Log().Info("Setting to no-destroy");
    Owner().MoveToScene(Global<Scenes>().Persistent());
}

void AttributionTrackerCallbacks::onConversionDataSuccess(const std::string& payload)
{
    Log().Info("didReceiveConversionData " + payload);
    SetConversionData(payload);
    if (Parent) {
        Parent->TriggerCallbackConversion(true, ConversionDataObject);
    }
}

void AttributionTrackerCallbacks::onConversionDataFail(const std::string& error)
{
    Log().Info("onConversionDataFail " + error);
    // A failure passes no record on, but the one stored earlier stays and still answers
    // IsOrganicInstall.
    if (Parent) {
        Parent->TriggerCallbackConversion(false, std::nullopt);
    }
}

void AttributionTrackerCallbacks::onAppOpenAttribution(const std::string& payload)
{
    Log().Info("onAppOpenAttribution called. " + payload);
    try {
        const Json record = Json::Parse(payload);
        if (record.IsObject()) {
            DeepLinkDataObject.emplace(TextOf(record, "link"), TextOf(record, "af_dp"),
                                       TextOf(record, "deep_link_value"), TextOf(record, "shortlink"));
        } else {
            Log().Warn("The attribution data arrived, but parsed to nothing");
        }
    } catch (const FormatError& failure) {
        Log().Error(std::string("Conversion data threw exception: ") + failure.what());
    }
    if (Parent) {
        Parent->TriggerCallbackDeepLink(true, DeepLinkDataObject);
    }
}

void AttributionTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error)
{
    Log().Warn("onAppOpenAttributionFailure: " + error);
    if (Parent) {
        Parent->TriggerCallbackDeepLink(false, std::nullopt);
    }
}

bool AttributionTrackerCallbacks::IsOrganicInstall() const
{
    return !ConversionDataObject || ConversionDataObject->IsOrganicInstall;
}

void AttributionTrackerCallbacks::SetConversionData(const std::string& payload)
{
    // The raw text is stored before parsing, so after an unreadable payload it can be newer than
    // the record beside it.
    ConversionDataString = payload;
    try {
        const Json record = Json::Parse(payload);
        if (!record.IsObject()) {
            throw FormatError("The conversion is not a JSON object");
        }
        const std::optional<std::string> status = TextOf(record, "af_status");
        // Only the exact text "Organic" counts as organic; a missing status compares unequal and
        // gives false. The original cost goes before the cents, as the constructor takes them.
        AttributionConversionData conversion(status == "Organic", TextOf(record, "campaign"),
                                             TextOf(record, "media_source"), CostOf(record, "orig_cost"),
                                             CostOf(record, "cost_cents_USD"));
        Log().Info("ConversionInfo successfully parsed");
        Log().Info(conversion.ToText());
        // Assigned last, once both costs have been read, so an exception above cannot leave a
        // half-filled record.
        ConversionDataObject = std::move(conversion);
    } catch (const FormatError& failure) {
        Log().Error(std::string("The conversion info cannot be read: ") + failure.what());
    }
}

} // namespace Halberd
