#pragma once

#include "engine/scene/Component.h"
#include "game/online/analytics/AnalyticsInterfaces.h"
#include "game/online/analytics/AnalyticsReporter.h"

namespace Halberd {

class AnalyticsManager;

/// The reporter of the demonstration: every event says where it comes from.
class SampleAnalyticsReporter final : public AnalyticsReporter
{
    DECLARE_TYPE(SampleAnalyticsReporter, AnalyticsReporter);

public:
    using AnalyticsReporter::AnalyticsReporter;

    void AddDefaultPayloads(AnalyticsEvent& event) override;
};

/// The demonstration's game, which is always in debug mode.
class SampleGameDataBroker final : public IAnalyticsGameDataBroker
{
public:
    bool IsDebugMode() override { return true; }
};

/// Shows how a game uses the analytics library, in the order it must: a manager with one attribution provider,
/// configured, the install tracked, tracking started and three events sent at the start, the manager updated every
/// frame, and the unsent events stored when the application pauses and when it quits. The game does not use it.
class AnalyticsTestComponent final : public Component
{
    DECLARE_TYPE(AnalyticsTestComponent, Component);

public:
    static constexpr char SAMPLE_KEY[] = "TEST_KEY";
    static constexpr char SAMPLE_APPLICATION_ID[] = "id1234567890";
    static constexpr char SAMPLE_PLAYER_ID[] = "sample-player";

    const Ref<AnalyticsManager>& Manager() const { return _manager; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;

    Ref<AnalyticsManager> _manager;
    Ref<SampleAnalyticsReporter> _reporter;
    SampleGameDataBroker _broker;
};

} // namespace Halberd
