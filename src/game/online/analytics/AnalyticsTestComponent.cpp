/*
 * Runs the analytics library end to end with sample data: it names two events for the attribution
 * provider, builds a manager and a reporter, goes through the start-up calls and sends three
 * events.
 */
#include "game/online/analytics/AnalyticsTestComponent.h"

#include "game/online/analytics/AnalyticsEventID.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/AttributionAnalyticsProvider.h"

namespace Halberd {

void SampleAnalyticsReporter::AddDefaultPayloads(AnalyticsEvent& event)
{
    // Send has made sure of a payload by now, so it can be dereferenced.
    event.Payload->Set("source", "AnalyticsTestComponent");
}

void AnalyticsTestComponent::OnStart()
{
    const auto provider = New<AttributionAnalyticsProvider>(SAMPLE_KEY, SAMPLE_APPLICATION_ID);
    // The map is shared by the whole process, so these names apply to every attribution provider.
    OrderedMap<AnalyticsEventId, std::string>& names = AttributionAnalyticsProvider::Process().EventNameMap;
    names.Set(AnalyticsEventID::Marketing, "data.event.name");
    names.Set(AnalyticsEventID::SessionStart, "another.data.event.name");
    _manager = New<AnalyticsManager>(std::vector<Ref<AnalyticsProviderBase>>{provider});
    _reporter = _manager->CreateReporter<SampleAnalyticsReporter>();

    _manager->Configure(SAMPLE_PLAYER_ID, _broker);
    _manager->TrackInstall();
    _manager->StartTracking();
    _reporter->Send(AnalyticsEvent(AnalyticsEventID::Marketing, AnalyticsPayload{{"marketingId", "spring-drive"}}));
    // PlayerStart gets no name above, so the provider drops it unless the shared map is given one
    // elsewhere.
    _reporter->Send(AnalyticsEvent(AnalyticsEventID::PlayerStart));
    _reporter->Send(
        AnalyticsEvent(AnalyticsEventID::SessionStart, AnalyticsPayload{{"playerProgress", 3}, {"abTesting", "B"}}));
}

void AnalyticsTestComponent::OnUpdate()
{
    // _manager is empty until OnStart has run.
    if (_manager) {
        _manager->Update();
    }
}

void AnalyticsTestComponent::OnPauseChanged(bool isPaused)
{
    if (isPaused && _manager) {
        _manager->StoreUnsentEvents();
    }
}

void AnalyticsTestComponent::OnQuit()
{
    if (_manager) {
        _manager->StoreUnsentEvents();
    }
}

} // namespace Halberd
