/*
 * Covers the events that UI objects send each other by name: how a prefixed name is expanded,
 * which receivers hear it, how delayed events are spread over frames and how a change of state is
 * announced. Probes register for names and collect what they hear. Sending is dispatched, so
 * frames must run before a probe is read.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/flow/states/HubStates.h"
#include "game/presentation/communicator/CommunicatorService.h"
#include "game/presentation/scene-events/senders/StateChangedHandler.h"
#include "support/game/EventProbe.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Communicator = GameTest;

TEST_F(Communicator, PrefixesStandForTheObjectItsIdentifierAndTheScene)
{
    SceneObject& panel = SceneObject::Create("Panel", &SceneObject::Create("Root"));
    panel.tag = "UI_Motion_Object_Identifier";
    SceneObject& icon = SceneObject::Create("Icon", &SceneObject::Create("Card", &panel));
    SceneObject& pip = SceneObject::Create("Pip", &SceneObject::Create("_Slot", &icon));

    // The star looks upwards for the nearest identifier: Icon passes Card and reaches the tagged
    // Panel, while Pip stops at _Slot. Only the first character is a prefix, so "+*X" keeps its
    // star, and without an object the star is just dropped.
    const std::tuple<std::string, SceneObject*, std::string> cases[] = {
        {"+Clicked", &icon, "IconClicked"}, {"*Open", &icon, "PanelOpen"},
        {"*Open", &pip, "_SlotOpen"},       {"@Intro", nullptr, Global<Scenes>().Active().Name() + "Intro"},
        {"+*X", &icon, "Icon*X"},           {"*+X", nullptr, "+X"},
    };
    for (const auto& [name, object, expanded] : cases) {
        EXPECT_EQ(CommunicatorService::PrepareEventName(name, object), expanded);
    }
}

TEST_F(Communicator, ABarKeepsAnEventOnItsTargetAndUnregisteringTakesTheExpandedName)
{
    EventProbe& card = EventProbe::Create({"+Tap", "+Tap", "+Tap|"}, "Card");
    EventProbe& twin = EventProbe::Create({"+Tap", "+Tap|"}, "Card");
    EventProbe::Create({"+Tap"}, "Card").Owner().Destroy();
    RunFrames();
    // Both probes belong to objects named Card, so "+Tap" reaches both. The name ending in a bar
    // reaches only the object it was sent from. The card registered "+Tap" twice and hears it
    // once.
    SendUIEvents({"+Tap", "+Tap|"}, &card.Owner());
    RunFrames();
    EXPECT_EQ(card.Take(), "CardTap CardTap|");
    EXPECT_EQ(twin.Take(), "CardTap");

    // The registration is held as "CardTap", so the unexpanded "+Tap" matches nothing and the card
    // goes on hearing it. Without a name, the twin loses all its registrations.
    GameAccessor::Dispatch(UnregisterToCommunicatorCommand{.receiver = &card, .eventName = "+Tap"});
    GameAccessor::Dispatch(UnregisterToCommunicatorCommand{.receiver = &twin});
    SendUIEvent("CardTap");
    RunFrames();
    EXPECT_EQ(card.Take(), "CardTap");
    EXPECT_EQ(twin.Take(), "");
}

TEST_F(Communicator, DelayedEventsComeOnceEachInBatchesFiveFramesApart)
{
    std::vector<std::string> names;
    while (names.size() < 250) {
        names.push_back(std::to_string(names.size()));
    }
    EventProbe& probe = EventProbe::Create(names);
    GameAccessor::Dispatch(SendMultipleEventsCommand{.eventNames = names, .isDelayed = true});
    // "7" is already waiting from the command above, so it must not be heard a second time.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = "7", .isDelayed = true});

    ASSERT_TRUE(RunUntil([&] { return !probe.heard.empty(); }));
    RunFrames(4);
    // The first batch holds 201 events. The other 49 come with the fifth frame after it.
    EXPECT_EQ(probe.heard.size(), 201u);
    RunFrames();
    EXPECT_EQ(probe.heard, names);
}

TEST_F(Communicator, AChangeOfStateIsAnnouncedWithTheLastGameMode)
{
    UseEmptyScenes();
    EventProbe& probe = EventProbe::Create({"EvStateChanged_HUB_PVE"});
    probe.Owner().AddComponent<StateChangedHandler>();
    // Set before the state changes, since the announced name ends with the mode: CAMPAIGN gives
    // PVE.
    Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::CAMPAIGN);
    States().SetState<HUBState>();
    EXPECT_TRUE(RunUntil([&] { return !probe.heard.empty(); }));
}

} // namespace
} // namespace Testing
