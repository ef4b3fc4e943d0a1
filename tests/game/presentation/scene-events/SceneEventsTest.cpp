/*
 * Plays the test scene "Wired" through announced names, taps, drags and passing time, and checks
 * what its event scripts do to the objects and which names they send on. Which script answers to
 * which name is set in the scene's content, so the tests and that content have to change together.
 * An EventProbe hears only the names that it is created with; Take() returns those heard since the
 * last call, in order and parted by spaces.
 */
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/presentation/scene-events/reactions/ChangeLevel.h"
#include "game/presentation/scene-events/reactions/SwitchOnEvent.h"
#include "game/presentation/scene-events/timed/AnimManager.h"
#include "game/presentation/scene-events/timed/TimerManager.h"
#include "support/engine/Near.h"
#include "support/engine/Taps.h"
#include "support/engine/TestContent.h"
#include "support/game/EventProbe.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class SceneEvents : public GameTest
{
protected:
    SceneEvents()
    {
        MountTestContent("scene-events");
        Global<Scenes>().SetActive(Global<Scenes>().LoadNow("Wired"));
        // Lets the scene's scripts start before a test sends them anything.
        RunFrames(2);
    }

    // The result is dereferenced at once, so the path has to name an object that exists in the
    // scene.
    static SceneObject& Find(std::string_view path) { return *Handle<SceneObject>(Global<Scenes>().FindObject(path)); }

    void Announce(std::string eventName, SceneObject* target = nullptr)
    {
        SendUIEvent(std::move(eventName), target);
        // A frame passes after the event, so that a test can look at its effects straight away.
        RunFrames();
    }
};

TEST_F(SceneEvents, ATapRestylesRevealsAndIsPassedOn)
{
    EventProbe& probe = EventProbe::Create({"Now", "Later"});
    SceneObject& card = Find("_Card");
    SceneObject& badge = card.Child(0);
    EXPECT_FALSE(badge.IsActiveSelf());

    Tap(card);
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(card.GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(card.GetComponent<Image>()->GetSprite());
    EXPECT_EQ(probe.Take(), "Now");
    // "Later" is sent on with a delay: it was missing right after the tap and is there within 0.6
    // seconds.
    RunSeconds(0.6);
    EXPECT_EQ(probe.Take(), "Later");

    Tap(card);
    EXPECT_FALSE(badge.IsActiveSelf());
    // A stopped script no longer answers, so the third tap leaves the badge hidden where it would
    // have shown it again.
    badge.GetComponent<ActivateScript>()->Stop();
    Tap(card);
    // The card is switched off before its delay has run out, and "Later" is not heard. The badge
    // is checked by its own flag, which the card's state does not touch.
    card.SetActive(false);
    RunSeconds(0.6);
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_EQ(probe.Take(), "Now");
}

TEST_F(SceneEvents, AReceiverThatSwitchedItselfOffStillHears)
{
    Announce("ScriptsOff");
    EXPECT_FALSE(Find("Switch").GetComponent<HideOnEvent>()->IsEnabled());
    // Only the script switches itself off; the collider beside it stays on. The script is then
    // disabled, yet must still hear "ScriptsOn", or it could never come back by an event.
    EXPECT_TRUE(Find("Switch").GetComponent<Collider>()->IsEnabled());
    Announce("ScriptsOn");
    EXPECT_TRUE(Find("Switch").GetComponent<HideOnEvent>()->IsEnabled());
}

TEST_F(SceneEvents, NamesAreCompletedFromNumbersAndPreferences)
{
    // Set before "Name" is announced, because the stored number completes "Level" to "Level12"
    // when the event is sent.
    Global<Preferences>().SetInt("level", 12);
    EventProbe& probe = EventProbe::Create({"NamerInt3", "Level12", "HasTrue", "Pick0"});
    Announce("Name");
    EXPECT_EQ(probe.Take(), "NamerInt3 Level12 HasTrue Pick0");
}

TEST_F(SceneEvents, AMoverReportsEachLegAndANewMoveCancelsTheOld)
{
    EventProbe& probe = EventProbe::Create({"L", "R", "Arrived"});
    Announce("Walk");
    RunSeconds(0.2);
    Announce("Walk");
    RunSeconds(1.5);
    // The second "Walk" comes 0.2 seconds into the first leg and starts it anew. Three legs are
    // begun, L, L and R, but only two arrive: the cancelled one never reports its end.
    EXPECT_EQ(probe.Take(), "L L Arrived R Arrived");
    EXPECT_TRUE(Near(Find("Walker").transform.Position(), {1, 0, 0}));
}

TEST_F(SceneEvents, AnimationsEndOnTheirDestinationOrLoopUntilSwitchedOff)
{
    EventProbe& probe = EventProbe::Create({"Grown", "Tock"});
    Announce("Grow");
    Announce("Tick");
    RunSeconds(1.1);
    Announce("Hush");
    RunSeconds(1);
    // The loop sounds twice in the first 1.1 seconds. After "Hush" another second brings no third
    // "Tock".
    EXPECT_EQ(probe.Take(), "Tock Tock Grown");
    EXPECT_EQ(Find("Pulse").transform.LocalScale(), Vector3(2));

    sAnimation shake;
    shake.nbSteps = 4;
    shake.backAndFore = true;
    // Four steps there and back take a quarter each. 0.375 is the middle of the second, where the
    // share is at its furthest, 1; at the end of the last it is back at 0.
    EXPECT_FLOAT_EQ(shake.ShareAt(0.375f), 1);
    EXPECT_FLOAT_EQ(shake.ShareAt(1), 0);
    shake.stepMultiplicator = 4;
    // 0.625 is the middle of the third step, where a multiplicator of 4 leaves a peak of 0.4.
    EXPECT_FLOAT_EQ(shake.ShareAt(0.625f), 0.4f);
}

TEST_F(SceneEvents, ADraggedPieceReturnsUnlessAZoneHasTakenIt)
{
    EventProbe& probe = EventProbe::Create({"Held", "Moved", "Dropped"});
    const auto dragPiece = [] {
        PressAt({640, 160});
        MovePointerTo({840, 160});
        // The pointer has gone 200 pixels to the right, which is 2 units in this view, so the
        // piece is at x = 2 at the same height.
        EXPECT_TRUE(Near(Find("Piece").transform.Position(), {2, -2, 0}));
        ReleasePointer();
    };
    dragPiece();
    EXPECT_EQ(probe.Take(), "Held Moved Dropped");
    EXPECT_TRUE(Near(Find("Piece").transform.Position(), {0, -2, 0}));

    // From here the zone takes the piece: the same drag leaves it at (-1, 0, 0) and not at its
    // starting place.
    Announce("Snap", &Find("Left"));
    dragPiece();
    EXPECT_TRUE(Near(Find("Piece").transform.Position(), {-1, 0, 0}));
}

TEST_F(SceneEvents, ARepeatingTriggerAimedAtItselfFiresThoseBeneathItOnceForEachGuest)
{
    EventProbe& probe = EventProbe::Create({"Ring"});
    // The order of the visits matters, as the trigger carries its state from one to the next: the
    // same guest is silent at first, rings on coming again and is silent after that. The stranger
    // never rings.
    const std::pair<const char*, const char*> visits[] = {
        {"Guest", ""}, {"Stranger", ""}, {"Guest", "Ring"}, {"Guest", ""}};
    for (const auto& [visitor, heard] : visits) {
        for (const float x : {100.0f, 200.0f}) {
            Find(visitor).transform.SetPosition({x, 0, 0});
            RunSeconds(0.1);
        }
        EXPECT_EQ(probe.Take(), heard);
    }
}

TEST_F(SceneEvents, TheDialAnnouncesEachBandOnce)
{
    EventProbe& probe = EventProbe::Create({"Never", "Calm", "Hurry"});
    auto& dial = Find("Dial").RequireComponent<TimerManager>();
    const Text& text = Find("Dial/text").RequireComponent<Text>();
    dial.UpdateTimer(0, 10);
    dial.UpdateTimer(2.5f, 10);
    // 2.5 of 10 seconds have gone. The 7.5 that are left are shown as a whole 8.
    EXPECT_EQ(text.GetText(), "8");
    EXPECT_EQ(text.GetColor(), Color(0.5f, 0.5f, 0, 1));
    dial.UpdateTimer(7.5f, 10);
    dial.UpdateTimer(9, 10);
    RunFrames();
    // Four updates bring two names. 9 falls in a band that 7.5 had reached already, so "Hurry" is
    // not repeated, and "Never" is not heard at all.
    EXPECT_EQ(probe.Take(), "Calm Hurry");
    EXPECT_FALSE(dial.Owner().Find("FL")->IsActiveSelf());
}

TEST_F(SceneEvents, TheContactSceneOpensItsLinkAndReturnsLeavingNoHistory)
{
    std::string opened;
    Global<Application>().urlOpened.Add({&Global<Scenes>(), [&](const std::string& url) { opened = url; }});
    Announce("WiredLeave");
    // Leaving notes the scene to come back to, and this entry is what the contact scene returns
    // by.
    EXPECT_EQ(Global<LevelHistory>().lastLevels, std::vector<std::string>{"Wired"});

    // Within these frames the contact scene loads, opens its link and goes back.
    RunFrames(5);
    EXPECT_EQ(opened, "mailto:crew@example.org?subject=Help_ANDROID");
    EXPECT_EQ(Global<Scenes>().Active().Name(), "Wired");
    // The way back uses up the entry, so a later return cannot lead to the same scene twice.
    EXPECT_TRUE(Global<LevelHistory>().lastLevels.empty());
}

} // namespace
} // namespace Testing
