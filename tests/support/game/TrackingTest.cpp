/*
 * Sets up a game whose trackers report to in-process online services, and reads back what reached
 * them. The services have to be installed before the game's context exists, so the constructor
 * always has its base put the context off and then creates it itself if asked. Starting the
 * services is a separate step, and the queries filter their one list of sent events.
 */
#include "support/game/TrackingTest.h"

#include "base/tasks/Routine.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/online/services/QorvservicesManager.h"

namespace Testing {

TrackingTest::TrackingTest(ContextStart contextStart) : GameTest(ContextStart::LATER)
{
    // Before the trackers, which reach the online services as soon as the context is ready.
    auto installed = std::make_unique<Engine::LocalOnlineServices>();
    // Taken before the move below, which leaves `installed` empty; the pointer does not own the
    // services.
    services = installed.get();
    SetGlobal<Engine::OnlineServices>(std::move(installed));
    if (contextStart == ContextStart::AT_ONCE) {
        CreateContext();
    }
}

void TrackingTest::StartOnlineServices(bool isReachable)
{
    services->SetReachable(isReachable);
    QorvservicesManager& manager = QorvservicesManager::Instance();
    StartRoutine(manager, manager.Init("6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b", "vantor_1.0.0_UAT", "UAT", "{}", "{}",
                                       TrackingHelper::GetEventTypesForSaveGame(), "WW", 1024));
    // Waits for any settled status, not for success, so that a start with unreachable services
    // gets past here too.
    ASSERT_TRUE(RunUntil([&] { return manager.Status() != QorvservicesStatus::NotInitialized; }));
}

std::vector<Json> TrackingTest::Sent(std::string_view name) const
{
    std::vector<Json> attributes;
    for (const Engine::SentEvent& event : services->SentEvents()) {
        if (event.type == Engine::EventType::Custom && event.name == name) {
            attributes.push_back(Json::Parse(event.customDataJson));
        }
    }
    return attributes;
}

std::vector<std::string> TrackingTest::SentNames() const
{
    std::vector<std::string> names;
    for (const Engine::SentEvent& event : services->SentEvents()) {
        if (event.type == Engine::EventType::Custom) {
            names.push_back(event.name);
        }
    }
    return names;
}

} // namespace Testing
