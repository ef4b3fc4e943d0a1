/*
 * Checks how the analytics manager passes configuration, install, events, updates and stores on to
 * its providers. Three recording providers write into one journal, so the order of calls across
 * providers can be compared as well as their content. They differ in the cache interfaces they
 * implement, which decides what a request to store reaches. The last test replaces them with a
 * provider over the online services and follows one unsent event across an engine restart.
 */
#include "game/online/analytics/AnalyticsManager.h"

#include "base/tasks/Routine.h"
#include "engine/device/Preferences.h"
#include "game/online/analytics/AnalyticsEventID.h"
#include "game/online/analytics/AnalyticsReporter.h"
#include "game/online/services/QorvservicesManager.h"
#include "platform/online/LocalOnlineServices.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

/// Writes each call it gets into a shared journal, under its name.
class RecordingProvider : public AnalyticsProviderBase
{
public:
    // The journal is held by reference and shared with the other providers, so it has to outlive
    // each of them.
    RecordingProvider(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal)
    {
    }

    void Configure(const std::optional<std::string>& playerID, IAnalyticsGameDataBroker&) override
    {
        Note("configure " + playerID.value_or("none"));
    }
    void TrackInstall() override { Note("install"); }
    void StartTracking() override { Note("start"); }
    void SendEvent(const AnalyticsEvent& event) override
    {
        // A missing payload is written as "none", which keeps it apart from a payload that is
        // present but empty.
        Note("send " + event.ID.Name() + " " + (event.Payload ? Json(*event.Payload).ToText() : "none"));
    }
    bool IsTrackingEnabled() override { return true; }
    void Update() override { Note("update"); }

protected:
    void Note(const std::string& call) { _journal.push_back(_name + " " + call); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

// Implements both cache interfaces to show which one wins: the journal gets "first store" and no
// "first store unsaved", so the V2 call replaces the older one and nothing is stored twice.
class BothCaches final : public RecordingProvider, public ICacheSupportV2, public ICacheSupport
{
public:
    using RecordingProvider::RecordingProvider;
    void StoreUnsentEvents() override { Note("store"); }
    void StoreUnsavedEvents() override { Note("store unsaved"); }
};

// Has only the older interface, which the manager falls back to. The third provider in the fixture
// has neither and is passed over.
class OldCache final : public RecordingProvider, public ICacheSupport
{
public:
    using RecordingProvider::RecordingProvider;
    void StoreUnsavedEvents() override { Note("store unsaved"); }
};

class DebugBroker final : public IAnalyticsGameDataBroker
{
public:
    bool IsDebugMode() override { return true; }
};

/// Adds the keys of every event of its game.
class GameReporter final : public AnalyticsReporter
{
public:
    using AnalyticsReporter::AnalyticsReporter;
    // Dereferences the payload without a check. This relies on the reporter having given the event
    // an empty payload before it calls here.
    void AddDefaultPayloads(AnalyticsEvent& event) override { event.Payload->Set("build", "7"); }
};

class AnalyticsManagerTest : public Testing::EngineTest
{
protected:
    // The tests count the manager's own log messages, so its logger is switched on before any of
    // them runs.
    AnalyticsManagerTest() { AnalyticsManager::Log().Enable = true; }

    // Declared before the manager: members are built in this order and destroyed in reverse, so
    // the journal exists for as long as the fixture's manager and the providers it was given.
    std::vector<std::string> journal;
    DebugBroker broker;
    Ref<AnalyticsManager> manager = New<AnalyticsManager>(std::vector<Ref<AnalyticsProviderBase>>{
        New<BothCaches>("first", journal), New<OldCache>("second", journal), New<RecordingProvider>("third", journal)});
};

using Calls = std::vector<std::string>;

TEST_F(AnalyticsManagerTest, TheInstallIsTrackedOnlyOnceConfiguredAndConfiguringTwiceIsRefused)
{
    // Too early a call reaches no provider and leaves isInstallTracked false, so the install can
    // still be tracked after Configure().
    manager->TrackInstall();
    EXPECT_EQ(console.Take("[ERR][Halberd::AnalyticsManager] Tracking install can't be done without calling "
                           "Configure() first. Bailing out."),
              1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(manager->isInstallTracked);

    manager->Configure("player-1", broker);
    // The refused call changes nothing: "player-2" appears nowhere in the journal, and the
    // providers keep the first player.
    manager->Configure("player-2", broker);
    EXPECT_EQ(console.Take("The AnalyticsManager has already been initialized."), 1);
    EXPECT_EQ(journal, (Calls{"first configure player-1", "second configure player-1", "third configure player-1"}));

    journal.clear();
    manager->TrackInstall();
    // Unlike a second Configure(), a second TrackInstall() only warns. It is still passed on,
    // which gives two rounds of three entries and one warning.
    manager->TrackInstall();
    EXPECT_EQ(console.Take("[WARN][Halberd::AnalyticsManager] Tracking install has already been performed."), 1);
    EXPECT_EQ(journal, (Calls{"first install", "second install", "third install", "first install", "second install",
                              "third install"}));
    EXPECT_TRUE(manager->isInstallTracked);
}

TEST_F(AnalyticsManagerTest, EventsUpdatesAndStoresReachTheProvidersInOrder)
{
    manager->StartTracking();
    manager->Update();
    manager->StoreUnsentEvents();
    // Each call goes through the whole list before the next begins, in the order in which the
    // providers were given to the constructor.
    EXPECT_EQ(journal, (Calls{"first start", "second start", "third start", "first update", "second update",
                              "third update", "first store", "second store unsaved"}));
    EXPECT_EQ(console.Take("Instructing providers to store unsent events to the device memory."), 1);

    // A reporter gives an event without payload an empty one, with its game's keys.
    journal.clear();
    manager->CreateReporter<GameReporter>()->Send(AnalyticsEvent(AnalyticsEventID::SessionStart));
    EXPECT_EQ(journal[0], R"(first send SessionStart {"build":"7"})");
    EXPECT_EQ(console.Take("Sending event: SessionStart"), 1);
    EXPECT_EQ(AnalyticsEvent(AnalyticsEventID::Marketing).ToText(), "AnalyticsEvent: Marketing");
}

TEST_F(AnalyticsManagerTest, AManagerWithoutAListSaysSo)
{
    // A missing list is logged and does not throw, so constructing the manager succeeds here.
    New<AnalyticsManager>(std::nullopt);
    EXPECT_EQ(console.Take("Manager can't be initalized, list of providers can't be null."), 1);
}

/// Sends through the online services, which keep what they cannot send for the next run.
class OnlineServicesProvider final : public AnalyticsProviderBase, public ICacheSupportV2
{
public:
    void Configure(const std::optional<std::string>&, IAnalyticsGameDataBroker&) override {}
    void TrackInstall() override {}
    void StartTracking() override {}
    bool IsTrackingEnabled() override { return true; }

    void SendEvent(const AnalyticsEvent& event) override
    {
        // An event without a payload is sent with an empty one, since the service takes its data
        // as text and has no form for "none".
        QorvservicesManager::Instance().SendEvent(event.ID.Name(),
                                                  Json(event.Payload.value_or(AnalyticsPayload())).ToText());
    }

    void StoreUnsentEvents() override { QorvservicesManager::Instance().SaveUnsentEvents(); }
};

TEST_F(AnalyticsManagerTest, WhatAProviderCouldNotSendIsStoredAndSentAtTheNextStart)
{
    // Plays one start of the game. The services are installed before the online manager is
    // initialised, and the wait ends at any status other than NotInitialized, so a start that
    // cannot reach the services ends it too.
    const auto start = [this](bool isReachable) {
        auto services = std::make_unique<LocalOnlineServices>();
        services->SetReachable(isReachable);
        // The raw pointer is taken before the move empties the unique_ptr. The global owns the
        // object from then on, so the pointer is good only until the services are replaced.
        LocalOnlineServices* installed = services.get();
        SetGlobal<OnlineServices>(std::move(services));
        QorvservicesManager& online = QorvservicesManager::Instance();
        StartRoutine(online, online.Init("6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b", "vantor_1.0.0_UAT", "UAT", "{}", "{}",
                                         std::nullopt, "WW", 1024));
        EXPECT_TRUE(RunUntil([&] { return online.Status() != QorvservicesStatus::NotInitialized; }));
        return installed;
    };
    start(false);
    const auto offline = New<AnalyticsManager>(std::vector<Ref<AnalyticsProviderBase>>{New<OnlineServicesProvider>()});
    offline->SendEvent(AnalyticsEvent(AnalyticsEventID::Marketing, AnalyticsPayload{{"marketingId", "spring"}}));
    offline->StoreUnsentEvents();
    // Copied out because the test carries the text over the restart itself and writes it back
    // below. That has to happen before the second start, which is when kept events are sent.
    const std::string kept = Global<Preferences>().GetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT);
    EXPECT_NE(kept.find("spring"), std::string::npos);

    RestartEngine();
    Global<Preferences>().SetString(QorvservicesManager::PLAYER_PREF_UNSENT_EVENT, kept);
    const LocalOnlineServices* services = start(true);
    const std::vector<SentEvent> sent = services->SentEvents();
    // An assertion that ends the test, because sent[2] would read past the end of a shorter list.
    // The kept event comes last, after two others sent during the start.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].name, "Marketing");
    EXPECT_EQ(sent[2].customDataJson, R"({"marketingId":"spring"})");
}

} // namespace
} // namespace Halberd
