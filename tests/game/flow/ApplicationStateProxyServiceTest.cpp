/*
 * Drives the proxy that puts a server request between asking for a state and entering it. The
 * fixture writes requests, sent events and state changes into one shared list of lines, so a test
 * checks their order by taking the list. ChangeState may send an event and wait;
 * ProcessNetworkResponse then finishes the switch, and CancelStateChange drops it. The bound
 * controllers only take notes, so the test itself has to give the answer.
 */
#include "game/flow/states/ApplicationStateProxyService.h"

#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/AbstractController.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using Lines = std::vector<std::string>;

// Reached through Global, because the controllers are bound by type and have no link to the
// fixture.
struct Happenings
{
    Lines lines;
};

void Note(std::string line)
{
    Global<Happenings>().lines.push_back(std::move(line));
}

/// Hears a state's event, and leaves the answer to the test.
class SilentController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SilentController, AbstractController);

    void Execute() override
    {
        const auto* guildEvent = Cast<GuildReferenceNetworkEvent>(evt.Get());
        Note(Tessel::EventIdProvider::GetEventNameFrom(evt->id) + (guildEvent ? " " + guildEvent->reference : ""));
    }
};

class ApplicationStateProxyServiceTest : public Testing::GameTest
{
protected:
    ApplicationStateProxyServiceTest() : GameTest(ContextStart::LATER)
    {
        context->BindService<ApplicationStateProxyService>();
        context->BindModel<PlayerProgressionModel>();
        context->BindController<SilentController>(HubEvent::HUB_GET_INFO);
        context->BindController<SilentController>(StoreEvent::GET_STORE_INFO);
        context->BindController<SilentController>(GuildReferenceNetworkEvent::GET_GUILD_INFO);
        context->Setup();

        proxy = &Get<ApplicationStateProxyService>();
        proxy->requestStarted.Bind([] { Note("started"); });
        proxy->requestEnded.Bind([] { Note("ended"); });
        States().ChangeState<SettingsState>();
        // Added after the change to SettingsState, so that the starting state leaves no line.
        States().onStateChanged.Add([](StateController*, StateController& state) { Note(state.TypeName()); });
    }

    // Empties the list as it reads it, so a check sees only what happened since the last one.
    static Lines Take() { return std::exchange(Global<Happenings>().lines, {}); }

    const Ref<Tessel::AbstractContext> context = New<Tessel::AbstractContext>();
    Handle<ApplicationStateProxyService> proxy;
};

TEST_F(ApplicationStateProxyServiceTest, OneChangeWaitsForItsAnswerAndOthersAreIgnored)
{
    proxy->ChangeState<StoreState>();
    proxy->ChangeState<StoreState>();
    proxy->ChangeState<CreditsState>();
    proxy->SetState<HUBState>(false);
    // Only the first request goes out. While it waits, a repeat, another target and SetState are
    // dropped, not queued.
    EXPECT_EQ(Take(), (Lines{"started", "StoreEvent.GET_STORE_INFO"}));

    proxy->ProcessNetworkResponse();
    proxy->ProcessNetworkResponse();
    proxy->CancelStateChange();
    // The first response enters the state; the second response and the cancel find nothing waiting
    // and add no line.
    EXPECT_EQ(Take(), (Lines{"StoreState", "ended"}));
}

TEST_F(ApplicationStateProxyServiceTest, TheArgumentsDecideWhetherTheServerIsAsked)
{
    // GuildInfoState asks the server when it has a reference and not without one, while a store
    // skips the request when it is given an argument, even an empty string. ignoreLoadingScreen
    // drops the started line but not the request.
    const std::tuple<const TypeInfo&, StateChange, Lines> cases[] = {
        {TypeOf<GuildInfoState>(), {.stringParam = "g7"}, {"started", "GET_GUILD_INFO g7", "ended"}},
        {TypeOf<HUBState>(), {.ignoreLoadingScreen = true}, {"HUB_GET_INFO", "ended"}},
        {TypeOf<GuildInfoState>(), {}, {"GuildInfoState", "ended"}},
        {TypeOf<StoreState>(), {.uintParam = 1}, {"StoreState", "ended"}},
        {TypeOf<GachaStoreState>(), {.stringParam = ""}, {"GachaStoreState", "ended"}},
        {TypeOf<StoreState>(), {.ignoreEventCall = true}, {"StoreState", "ended"}},
    };
    for (const auto& [state, change, expected] : cases) {
        proxy->ChangeState(state, change);
        // Where a request waits, this gives the ended line and readies the proxy for the next row;
        // after a direct switch it does nothing.
        proxy->CancelStateChange();
        EXPECT_EQ(Take(), expected) << state.Name();
    }
}

TEST_F(ApplicationStateProxyServiceTest, GoingBackAsksTheServerExceptForTheStore)
{
    proxy->RestoreState();
    EXPECT_EQ(Take(), Lines{});

    States().ChangeState<GachaStoreState>();
    States().ChangeState<StoreState>();
    States().ChangeState<CreditsState>();
    Take();
    proxy->RestoreState();
    // Going back to the store sends no event, and ended comes before the state here, unlike in
    // ChangeState.
    EXPECT_EQ(Take(), (Lines{"ended", "StoreState"}));
    proxy->RestoreState();
    proxy->ProcessNetworkResponse();
    // The gacha store sends the store's event and does wait for the answer.
    EXPECT_EQ(Take(), (Lines{"started", "StoreEvent.GET_STORE_INFO", "ended", "GachaStoreState"}));
}

// The back key on the tap-to-play screen, left uncovered by an error, once went back into the start-up, whose login
// then took the place of the locked soldiers' records.
TEST_F(ApplicationStateProxyServiceTest, GoingBackNeverEntersTheStartUpAgain)
{
    States().SetState(TypeOf<InitState>(), /*preserveHistory=*/false);
    States().ChangeState<NetworkConnectionState>();
    States().ChangeState<TapToPlayState>();
    Take();
    // Only start-up states lie behind this one, so the call does nothing.
    proxy->RestoreState();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_TRUE(States().IsCurrentState<TapToPlayState>());

    States().ChangeState<HUBState>();
    States().ChangeState<StoreState>();
    Take();
    proxy->RestoreState();
    proxy->ProcessNetworkResponse();
    EXPECT_EQ(Take(), (Lines{"started", "HUB_GET_INFO", "ended", "HUBState"}));
    proxy->RestoreState();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
}

TEST_F(ApplicationStateProxyServiceTest, GoingToTheHubMayReplaceTheHistory)
{
    proxy->SetState<HUBState>(false);
    proxy->ProcessNetworkResponse();
    EXPECT_EQ(Take(), (Lines{"started", "HUB_GET_INFO", "HUBState", "ended"}));
    // The false drops SettingsState from the history, leaving the hub alone.
    EXPECT_EQ(States().GetHistory().size(), 1);
}

TEST_F(ApplicationStateProxyServiceTest, AHooksRequestIsIgnoredAndAFailedSwitchBlocksNothing)
{
    // If the throw left this change pending, the change to CreditsState below would be ignored.
    EXPECT_ANY_THROW(proxy->ChangeState<QAToolState>());
    Take();

    // The hook runs while the proxy is still entering CreditsState, so its own request is dropped
    // and no started line appears.
    States().GetState<CreditsState>()->onEntered.Add({proxy.Get(), [this] { proxy->ChangeState<StoreState>(); }});
    proxy->ChangeState<CreditsState>();
    EXPECT_EQ(Take(), (Lines{"CreditsState", "ended"}));
}

} // namespace
} // namespace Halberd
