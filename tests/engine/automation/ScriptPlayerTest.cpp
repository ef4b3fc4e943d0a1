/*
 * Plays short scripts against a menu held in a string and judges most of them by the message of
 * the failure, where an empty one means that the play went through. The fixture mounts and loads
 * the menu; a test then hands its text to Play, which writes it to a file, reads it back as a
 * Script and runs a ScriptPlayer to its end. Tests of words that a game adds put them into the
 * global ScriptVocabulary before they play. The relaunch and screenshot tests drive a ScriptPlayer
 * themselves, since they look at its state, the clock or the pictures it leaves.
 */
#include "engine/automation/ScriptPlayer.h"

#include "base/files/Files.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/Application.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"

#include <functional>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::HasSubstr;

// The order of the siblings matters. Popup comes last, so it lies over Play and takes the touches
// meant for it; of the two labels "OK", Locked's counts first and Close's second. Faded is active
// yet transparent, which tells being active from being visible.
constexpr const char* MENU = R"(
/Menu:
  use: UI/Canvas
  /Play:
    use: UI/Controls/Button
    label: <b>PLAY</b>
    Button: {clicked: [{target: /Menu/Started, method: SetActive, argument: true}]}
  /Locked: {use: UI/Controls/Button, label: OK, RectTransform: {anchor: LEFT}, Button: {interactable: false}}
  /Started: {active: false, Text: {<<: $text.body, text: Level 12}}
  /Faded: {CanvasGroup: {alpha: 0}, Text: {<<: $text.body, text: Ghost}}
  /Popup:
    Image:
    /Close:
      use: UI/Controls/Button
      label: OK
      RectTransform: {anchor: TOP}
      Button: {clicked: [{target: /Menu/Popup, method: SetActive, argument: false}]}
)";

class ScriptPlayerTest : public EngineTest
{
protected:
    ScriptPlayerTest()
    {
        // The content has to be mounted first, as the scene is then loaded from it by name.
        _content.Mount({{"Menu.scene.yaml", MENU}});
        Global<Scenes>().LoadNow("Menu");
    }

    // Writes to the same test.play at each call, so failures name that file whatever the test, and
    // a script that includes test.play includes itself.
    Script Read(const std::string& text)
    {
        Files::Write(folder / "test.play", text);
        return Script::Read(folder / "test.play");
    }

    /// The message of the failure; empty when there is none.
    std::string Play(const std::string& text)
    {
        // Reading lies inside the try along with playing and finishing, so a mistake found at any
        // of these stages comes back as its message. An exception that is not an Error passes
        // through to the test.
        try {
            ScriptPlayer player(Read(text), folder.Path());
            player.Play();
            player.Finish();
            return {};
        } catch (const Error& error) {
            return error.what();
        }
    }

    TemporaryFolder folder;

private:
    ScratchContent _content;
};

TEST_F(ScriptPlayerTest, ACoveredButtonIsPressedOnlyOnceItsCoverHasGone)
{
    const std::string failure = Play("timeout 1\n\ntap \"PLAY\"  # too soon");
    EXPECT_THAT(failure, HasSubstr("test.play:3: tap \"PLAY\"\nStill waiting after 1 s"));
    EXPECT_THAT(failure, HasSubstr("a touch lands on Menu/Popup"));
    EXPECT_THAT(failure, HasSubstr("tap Menu/Popup/Close/Label \"OK\""));
    // A long survey must not push the step and its reason out of sight of an output cut short.
    EXPECT_LT(failure.find("tap Menu/Popup/Close/Label"), failure.find("test.play:3:"));
    EXPECT_THAT(failure, testing::EndsWith("a touch lands on Menu/Popup"));

    // The touch in the middle leaves the popup open, so both labels "OK" are still there to count.
    // The tap on "OK" has to pass over Locked, which takes no clicks, and press Close, which
    // switches the popup off. Play is then free and switches Started on, whose "Level 12" fits
    // "Level *". Locked still shows "OK" but is not tappable, Faded is active though "Ghost" is
    // not visible, and /Faded with a leading slash finds nothing because Faded is no root object.
    EXPECT_EQ(Play(R"(
        tap at 0.5 0.5
        expect no "Level *"
        expect "OK" #2
        tap "OK"
        expect no active Popup
        tap /Menu/Play
        expect "Level *"
        expect no tappable "OK"
        expect no "Ghost"
        expect active Menu/Faded
        expect no active /Faded)"),
              "");
}

TEST_F(ScriptPlayerTest, AStepUnderAConditionIsTakenOnlyWhenItHolds)
{
    // Started is inactive at first, so the first tap is skipped and the popup must still be there.
    // Once the second one has closed it, Play is tappable and the wait for "Level *" is skipped;
    // taken, it would run out, as that text appears only after the tap on Play.
    EXPECT_EQ(Play(R"(
        if active Menu/Started then tap "OK"
        expect active Menu/Popup
        if active Menu/Popup then tap "OK"
        expect no active Menu/Popup
        if no tappable /Menu/Play then wait for "Level *"
        if tappable /Menu/Play then tap /Menu/Play
        expect "Level *")"),
              "");
}

TEST_F(ScriptPlayerTest, AMistakeIsNamedWithItsLine)
{
    // Some of these are mistakes of wording and others are waits or checks that fail in play. The
    // wait of 1000000 s ahead of the misspelt step would have to be sat through if steps were
    // checked only when reached. Likewise Started is inactive, so the misspelt step under that
    // condition is reported though it would not be taken. The seeds clash by overlap: 7 lies in 5
    // to 8, and 4 lies in 2 to 5.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 1000000\ntapp Play", "test.play:2: There is no step 'tapp'"},
        {"tap \"PLAY", "test.play:1: A quote is not closed"},
        {"wait soon", "Expected a number"},
        {"tap at 640 360", "fractions of the screen"},
        {"drag Play Locked", "Expected 'to'"},
        {"wait for stat Hub", "'Hub' is not understood here"},
        {"wait for scene Hub within 2", "Still waiting after 2 s: it is not loaded"},
        {"expect \"Ghost\"", "Menu/Faded is not visible"},
        {"expect error \"Boom\"", "The expected error 'Boom' never came"},
        {"include test.play", "without end"},
        {"if active Popup tap \"OK\"", "Expected 'then'"},
        {"if active Started then tapp \"OK\"", "There is no step 'tapp'"},
        {"shapes", "Expected one size or more"},
        {"shapes 1920x1080 wide", "Expected a size"},
        {"screenshot Menu at every shape", "No shapes are set"},
        {"expect screen 320x200", "the screen is 1280x720"},
        {"seeds", "The line ends too soon"},
        {"seeds 9 to 3", "The seeds 9 to 3 are not a range of at most 1000"},
        {"seeds 1 to 1000000", "not a range of at most 1000"},
        {"seed 7\nseeds 5 to 8", "test.play: the seed 7 would play the same run twice"},
        {"seeds 4 2 to 5", "the seed 4 would play the same run twice"},
        {"notched shapes", "Expected one size or more"},
        {"notched shapes 2532", "Expected a size"},
        {"simulated notch\nnotched shapes 2532x1170", "test.play: a play with a simulated notch of its own has no"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(Play(script), HasSubstr(message));
    }
}

// A wait looks only at what may match, and finds and reports it as a walk of every object would: the ordinal counts in
// the order of the scenes, and the reports name the last that matched.
TEST_F(ScriptPlayerTest, ATargetIsCountedAndReportedInTheOrderOfTheScenesWhateverChangedInThem)
{
    Scenes& scenes = Global<Scenes>();
    // The changes below hold on to this reference, so none of them may destroy the menu itself or
    // load the scene anew.
    SceneObject& menu = *scenes.FindObject("/Menu");
    const std::tuple<std::string_view, std::function<void()>, std::string, std::string> cases[] = {
        {"as loaded", [] {}, "expect \"OK\" #3", "only 2 found"},
        {"as loaded", [] {}, "expect no \"OK\" #2", "Not so: Menu/Popup/Close/Label is there"},
        {"as loaded", [] {}, "expect no Label #2", "Not so: Menu/Locked/Label is there"},
        {"the popup first", [&] { menu.Find("Popup")->SetSiblingIndex(0); }, "expect no \"OK\"",
         "Not so: Menu/Popup/Close/Label is there"},
        {"the popup first", [] {}, "expect no Menu/*/Label #2", "Not so: Menu/Play/Label is there"},
        {"renamed", [&] { menu.Find("Faded")->SetName("Dim"); }, "expect \"Ghost\"", "Menu/Dim is not visible"},
        {"renamed", [] {}, "expect Dim #2", "Menu/Dim is not visible"},
        {"renamed", [] {}, "expect Faded", "there is no active object 'Faded'"},
        {"under the popup", [&] { menu.Find("Dim")->SetParent(menu.Find("Popup")); }, "expect \"Ghost\"",
         "Menu/Popup/Dim is not visible"},
        {"another text", [&] { menu.Find("Popup/Dim")->GetComponent<Text>()->SetText("Spirit"); }, "expect \"Ghost\"",
         "there is no active text 'Ghost'"},
        {"another text", [] {}, "expect \"Spirit\"", "Menu/Popup/Dim is not visible"},
        {"in markup", [&] { menu.Find("Popup/Dim")->GetComponent<Text>()->SetText("<b>Spirit</b>"); },
         "expect \"Spirit\" #2", "Menu/Popup/Dim is not visible"},
        {"a button among the persistent objects", [&] { menu.Find("Locked")->MoveToScene(scenes.Persistent()); },
         "expect \"OK\" #2", "Locked/Label is not visible"},
        {"a button among the persistent objects", [] {}, "expect no \"OK\"", "Not so: Menu/Popup/Close/Label is there"},
        {"the popup switched off", [&] { menu.Find("Popup")->SetActive(false); }, "expect \"OK\"",
         "Locked/Label is not visible"},
        {"the popup switched off", [] {}, "expect Close", "there is no active object 'Close'"},
        {"the popup destroyed",
         [&] {
             menu.Find("Popup")->Destroy();
             RunFrames();
         },
         "expect active Menu/Popup/Close", "nothing of that name is active"},
    };
    for (const auto& [change, make, script, message] : cases) {
        make();
        EXPECT_THAT(Play(std::string(script)), HasSubstr(message)) << change << ": " << script;
    }
}

TEST_F(ScriptPlayerTest, TheGameAddsWordsAndItsErrorsFailThePlayUnlessExpected)
{
    ScriptVocabulary& vocabulary = Global<ScriptVocabulary>();
    vocabulary.steps.Add("break", [](ScriptPlayer&, ScriptLine& line) { Console::Error("Broke " + line.Take()); });
    // A condition added once serves "expect", "expect no" and "wait for" alike, as the first play
    // below shows.
    vocabulary.conditions.Add("focus", [](ScriptLine&) { return Finding{Global<Application>().HasFocus()}; });

    EXPECT_EQ(Play("lose focus\nexpect no focus\nregain focus\nwait for focus"), "");
    EXPECT_EQ(Play("expect error \"glass\"\nbreak glass\nwait 1"), "");
    // The error that comes does not contain "glass", so it fails the play as an unexpected one
    // instead of meeting the expectation.
    EXPECT_THAT(Play("expect error \"glass\"\nbreak china\nwait 1"), HasSubstr("An error was logged: Broke china"));
    EXPECT_THAT(Play("break china"), HasSubstr("Broke china"));
    // One play broke glass and two broke china, which makes three errors.
    EXPECT_EQ(console.Take("Broke"), 3);
}

TEST_F(ScriptPlayerTest, AnExpectedWarningMustComeAfterItsStep)
{
    ScriptVocabulary& vocabulary = Global<ScriptVocabulary>();
    vocabulary.steps.Add("creak", [](ScriptPlayer&, ScriptLine& line) { Console::Warning("Creaked " + line.Take()); });

    EXPECT_EQ(Play("expect warning \"door\"\ncreak door\nwait 1"), "");
    // The creak comes before the step that expects it, so it does not count, although its text
    // would fit.
    EXPECT_THAT(Play("creak door\nwait 1\nexpect warning \"door\"\nwait 1"),
                HasSubstr("The expected warning 'door' never came"));
    // An unexpected warning does not fail a play by itself; what fails here is that nothing with
    // "door" in it came before the play ended.
    EXPECT_THAT(Play("expect warning \"door\"\ncreak floor"), HasSubstr("The expected warning 'door' never came"));
    EXPECT_EQ(console.Take("Creaked"), 3);
}

TEST_F(ScriptPlayerTest, ARefusedWarningFailsThePlayAndEveryPlayRefusesATextThatDoesNotFit)
{
    ScriptVocabulary& vocabulary = Global<ScriptVocabulary>();
    vocabulary.steps.Add("creak", [](ScriptPlayer&, ScriptLine& line) { Console::Warning(line.Take()); });

    // A warning that no one refused lets the play pass, which shows that the next failure comes
    // from the refusal alone.
    EXPECT_EQ(Play("creak \"Door creaked\"\nwait 1"), "");
    EXPECT_THAT(Play("refuse warning \"creaked\"\ncreak \"Door creaked\"\nwait 1"),
                HasSubstr("A refused warning was logged: Door creaked"));
    // This script refuses nothing itself, so the refusal of this text is one that plays have from
    // the start.
    EXPECT_THAT(Play("creak \"Text does not fit: Menu/Play/Label\"\nwait 1"),
                HasSubstr("A refused warning was logged: Text does not fit: Menu/Play/Label"));
    EXPECT_EQ(console.Take("creaked"), 2);
    EXPECT_EQ(console.Take("Text does not fit:"), 1);
}

TEST_F(ScriptPlayerTest, AnObjectIsNearAPlaceOnTheGroundWhateverTheirHeights)
{
    // On the ground Crate is about 0.7 m from Ledge and 2 m from Dock. With the height of 3 m
    // counted, Ledge would be about 3.1 m away, farther than Dock.
    SceneObject::Create("Crate").transform.SetPosition({1, 0, 1});
    SceneObject::Create("Ledge").transform.SetPosition({1.5f, 3, 1.5f});
    SceneObject::Create("Dock").transform.SetPosition({3, 0, 1});

    // Shed does not exist, and an object that is missing is near nothing, so the negated check
    // holds. Asked for without the "no", it fails with the missing object as its reason.
    EXPECT_EQ(Play("expect Crate near Ledge\nexpect no Crate near Dock\nexpect no Crate near Shed"), "");
    EXPECT_THAT(Play("expect Crate near Dock"), HasSubstr("Crate is 2.0 m from Dock"));
    EXPECT_THAT(Play("expect Shed near Dock"), HasSubstr("there is no active object"));
}

// Headless, the mix is made only from the step that meters it, and a play fails where the limiter bent more of it than
// the play allows.
TEST_F(ScriptPlayerTest, APlayMetersTheMixAndFailsWhereTheLimiterBentTooMuchOfIt)
{
    EXPECT_THAT(Play("log the mix"), HasSubstr("The mix is made only after \"meter the mix\""));

    constexpr int RATE = 8000;
    // RATE samples at RATE a second make one second of a constant level of 0.9, so the peak is
    // known beforehand: 20 * log10(0.9) is about -0.9 dB.
    const Ref<Voice> voice = Global<AudioMixer>().Play(New<AudioClip>(std::vector<int16_t>(RATE, 0.9f * 32768), RATE));
    // The clip is as long as the wait below, so without the loop it could run out while the mix is
    // still being metered.
    voice->isLooping = true;
    EXPECT_THAT(Play("meter the mix\nwait 1\nexpect mix limited under 1 %"),
                HasSubstr("the mix ran at peak 0.90 (-0.9 dB) before the limiter, which worked in 10 of 10"));

    // Half the volume gives 0.9 * 0.5 = 0.45, about -6.9 dB, which the limiter leaves alone. Two
    // frames pass before the next play meters, to keep the old level of 0.90 out of its peak.
    voice->volume = 0.5f;
    RunFrames(2);
    EXPECT_EQ(Play("meter the mix\nwait 1\nlog the mix\nexpect mix limited under 1 %"), "");
    EXPECT_EQ(console.Take("Mix: peak 0.45 (-6.9 dB) before the limiter, which worked in 0 of 10"), 1);
}

TEST_F(ScriptPlayerTest, StopsForARelaunchAndGoesOnFromThere)
{
    // The scene, seed and unbundled setting are written in the included file and checked on the
    // script that includes it, so an include must hand on settings as well as steps.
    Files::Write(folder / "start.steps", "scene Menu\nseed 7\nunbundled\nsuspend 100");
    const Script script =
        Read("include start.steps\nsize 320x200\nexpect screen 320x200\nrelaunch after 60\ntap Close");
    EXPECT_EQ(script.scene, "Menu");
    EXPECT_EQ(script.seed, 7u);
    EXPECT_TRUE(script.isUnbundled);
    EXPECT_FALSE(Read("tap Close").isUnbundled);
    // Single seeds and ranges may be mixed: 20 to 22 becomes 20, 21 and 22, both ends included.
    // The last seed is the largest that 64 bits hold, so it must not pass through a signed or
    // floating type.
    EXPECT_EQ(Read("seeds 3 20 to 22 18446744073709551615").testSeeds,
              (std::vector<uint64_t>{3, 20, 21, 22, 18446744073709551615u}));
    EXPECT_EQ(Read("notched shapes 2532x1170 1280x720\ntap Close").notchedShapes,
              (std::vector<Vector2Int>{{2532, 1170}, {1280, 720}}));
    EXPECT_TRUE(script.notchedShapes.empty());
    // The list of tests reads a play's own file alone.
    Files::Write(folder / "seeded.steps", "seeds 3");
    EXPECT_THROW(Read("include seeded.steps"), FormatError);
    Files::Write(folder / "notched.steps", "notched shapes 2532x1170");
    EXPECT_THROW(Read("include notched.steps"), FormatError);

    ScriptPlayer player(script, folder.Path());
    // This call returns at the relaunch step, with "tap Close" still to come, which is why the
    // popup is found below. The 100 s on the clock come from the suspend step in the included
    // file.
    player.Play();
    EXPECT_NEAR(Time::RealTime(), 100, 0.1);
    // The comparison is exact, so the game's clock has to stand still between the end of Play and
    // this check.
    EXPECT_EQ(player.RelaunchTime(), Time::UtcNow().AddSeconds(60));
    // The next launch starts at the size that the script gave the screen.
    EXPECT_EQ(player.ScreenSize(), Vector2Int(320, 200));
    EXPECT_TRUE(Global<Scenes>().FindObject("Popup"));

    // The same player goes on with the step after the relaunch. The tap switches the popup off,
    // after which FindObject no longer gives it, and with the script at its end there is no
    // relaunch time left.
    player.Play();
    EXPECT_FALSE(player.RelaunchTime());
    EXPECT_FALSE(Global<Scenes>().FindObject("Popup"));
}

class ScriptScreenshotTest : public GraphicsTest
{
protected:
    // Takes the name without its extension. A shot at several shapes adds the shape to the name in
    // the script, as in room-160x90.
    Vector2Int PictureSize(const std::string& name) const
    {
        return Bitmap::FromPng(Files::ReadText(folder / (name + ".png"))).Size();
    }

    TemporaryFolder folder;
};

TEST_F(ScriptScreenshotTest, AShotAtEveryShapeTakesOnePictureAShapeAndGivesTheScreenItsSizeBack)
{
    Files::Write(folder / "test.play", "size 320x200\nshapes 160x90 120x90\nscreenshot room at every shape after 0.2");
    ScriptPlayer player(Script::Read(folder / "test.play"), folder.Path());
    player.Play();
    player.Finish();

    EXPECT_EQ(PictureSize("room-160x90"), Vector2Int(160, 90));
    EXPECT_EQ(PictureSize("room-120x90"), Vector2Int(120, 90));
    EXPECT_EQ(Global<Screen>().NativeSize(), Vector2Int(320, 200));
    // The pause of 0.2 s is made anew for each of the two shapes, which gives 0.4 s.
    EXPECT_NEAR(Time::RealTime(), 0.4, 0.1);
}

} // namespace
} // namespace Testing
