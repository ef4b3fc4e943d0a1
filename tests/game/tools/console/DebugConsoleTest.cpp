/*
 * Drives the debug console as a user would, with F12, typed lines and Enter, and reads the answers
 * from its history, its panel and the preferences. Launch switches the console on and then raises
 * the scene event that brings it, so a test has to make its settings before that. The console, its
 * history and its commands come from one factory in the settings asset, through which the helpers
 * reach the objects that the typed lines use. A line is run only while the console is visible, so
 * most tests press F12 first.
 */
#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/core/BaseGameSetup.h"
#include "framework/game/Game.h"
#include "game/app/GameTypes.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/tools/console/Console.h"
#include "game/tools/console/ConsoleCommands.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/DefaultFactory.h"
#include "game/tools/console/History.h"
#include "game/tools/console/MainBehaviour.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Halberd;
using namespace Halberd::Pellam;

/// Notes when the console is shown and hidden, as the game's reactions would suspend its buttons.
class NotingReaction : public IReaction
{
    DECLARE_TYPE(NotingReaction, IReaction);

public:
    static void Describe(TypeBuilder<NotingReaction>& type)
    {
        // Ties the reaction to the event through its type, so no test has to create or connect
        // one.
        type.Mark(ReactionBinding{EventType::ConsoleBecameVisible});
    }

    // The count is kept in a global because the tests hold no instance of the reaction that they
    // could ask.
    void Fire() override { ++Global<Counts>().shown; }

    struct Counts
    {
        int shown = 0;
    };
};

class DebugConsole : public EngineTest
{
protected:
    DebugConsole()
    {
        RegisterGameTypes(Global<TypeRegistry>());
        // The binding is found through the registry, so the type has to be there before the
        // console is first shown.
        Global<TypeRegistry>().Add<NotingReaction>();
        MountGameContent();
    }

    /// As the first scene of a run comes.
    void Launch()
    {
        EnableDebugConsole();
        // Raised by hand, since no scene is loaded here; the active one stands for the first
        // scene.
        Global<Scenes>().sceneLoaded.Raise(Global<Scenes>().Active());
        RunFrames();
    }

    static DefaultFactory& Factory()
    {
        return Resources::Require<DefaultSettings>("Pellam/PellamSettings")->GetFactory();
    }

    static Pellam::Console& TheConsole() { return Factory().GetConsole(); }

    void Press(Key key)
    {
        Global<Input>().PostPress(key);
        // The press and the release each get frames of their own, so the next press of the same
        // key counts as a new one.
        RunFrames();
        Global<Input>().PostRelease(key);
        RunFrames();
    }

    /// Types the line into the console's field and runs it.
    void Run(std::string_view line)
    {
        Global<Input>().PostText(std::string(line));
        // The text has to reach the field before Enter is pressed, as Enter runs what the field
        // holds by then.
        RunFrames(2);
        Press(Key::ENTER);
    }

    /// The newest record, line by line.
    static std::string Latest(int index = History::LatestIndex)
    {
        HistoryRecord record;
        // The result is not tested: with no record at the index, the text is made from a record
        // left at its defaults.
        Factory().GetHistory().TryGetRecord(index, record);
        return fmt::format("{}:{}", EnumName(record.type), Strings::Join(record.text, "|"));
    }

    static std::string Queue() { return Global<Preferences>().GetString(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH, "none"); }
};

TEST_F(DebugConsole, ComesHiddenWithTheFirstSceneAndRunsTheLinesKeptForItOnce)
{
    // One command stands on each line; the empty line and the unknown command do not stop the
    // launch. The first line queues "again", which has to wait for the launch after this one.
    Global<Preferences>().SetString(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH,
                                    "enqueueForNextLaunch again\n\nnoSuchCommand");
    Launch();

    const MainBehaviour* main = Global<Scenes>().FindComponent<MainBehaviour>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Owner().Name(), DefaultFactory::PELLAM_OBJECT_NAME);
    EXPECT_FALSE(TheConsole().IsVisible());
    EXPECT_EQ(Queue(), "again") << "the replay takes the queue before its first line runs";
    EXPECT_EQ(Factory().GetHistory().EarliestIndex(), 0) << "replayed lines answer nowhere";

    Global<Preferences>().DeleteKey(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH);
    Run("runEnqueuedForNextLaunch");
    EXPECT_FALSE(TheConsole().IsVisible()) << "a hidden console runs no typed line";
}

TEST_F(DebugConsole, OnlyADevelopmentBuildCarriesIt)
{
    // Set before Launch, where it is decided whether the console's object is created.
    Global<Application>().isDevelopmentBuild = false;
    Launch();
    EXPECT_EQ(Global<Scenes>().FindComponent<MainBehaviour>(), nullptr);
}

TEST_F(DebugConsole, F12OpensItOnceAndCloseHidesItUntilF12AgainWhichRunsTheReactions)
{
    Launch();
    Press(Key::F12);
    ASSERT_TRUE(TheConsole().IsVisible());
    // The console is hidden once at launch, and that does not count as becoming visible.
    EXPECT_EQ(Global<NotingReaction::Counts>().shown, 1);

    Run("close");
    EXPECT_FALSE(TheConsole().IsVisible());
    // The history belongs to the factory, so the answer can be read after the console has closed.
    EXPECT_EQ(Latest(), "Output:succeed");

    Press(Key::F12);
    EXPECT_TRUE(TheConsole().IsVisible());
    EXPECT_EQ(Global<NotingReaction::Counts>().shown, 2);

    TheConsole().Hide();
    // Run through the factory, because a hidden console would not take the typed line.
    Factory().GetCommandByDisplayName("close")->Run("", Factory().GetHistory());
    EXPECT_EQ(Latest(), "Output:failed") << "it was hidden already";
}

TEST_F(DebugConsole, ALineRunsTheCommandOfItsExactFirstWordWithTheRestAsItsParameter)
{
    Launch();
    Press(Key::F12);
    struct Case
    {
        std::string line;
        std::string answer;
        std::string queue = "none";
    };
    // Upper and lower case differ, so "Help" finds no command and the newest record is still the
    // typed line itself. The blanks between command and parameter are dropped, while those at the
    // end stay in the queue, as in "server qc  ". A parameter of blanks alone makes the command
    // fail, and help finds "close" despite the blanks around it.
    const Case cases[] = {
        {"Help", "Input:Help"},
        {" ", "Input: "},
        {"enqueueForNextLaunch    server qc  ", "Output:succeed", "server qc  "},
        {"enqueueForNextLaunch   ", "Output:failed"},
        {"help   close  ", "Output:closes the console"},
    };
    for (const Case& test : cases) {
        Global<Preferences>().DeleteKey(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH);
        Run(test.line);
        EXPECT_EQ(Latest(), test.answer) << test.line;
        EXPECT_EQ(Queue(), test.queue) << test.line;
    }

    Global<Preferences>().DeleteKey(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH);
    for (const char* line : {"a", "b", "c"}) {
        // Each line is added after those already queued, so they will run in the order typed.
        Run(fmt::format("enqueueForNextLaunch {}", line));
    }
    EXPECT_EQ(Queue(), "a\nb\nc");
}

TEST_F(DebugConsole, HelpListsEveryCommandInAColumnAndTheLogShowsTheNewestLinesAtTheBottom)
{
    Launch();
    Press(Key::F12);
    Run("help");

    HistoryRecord listing;
    ASSERT_TRUE(Factory().GetHistory().TryGetRecord(History::LatestIndex, listing));
    // The whole listing is one record with one line for each command type.
    ASSERT_EQ(listing.text.size(), Factory().GetCommandTypes().size());
    // The name is filled up to 25 characters, so "clearCache" with its 10 is followed by 15
    // blanks.
    EXPECT_EQ(listing.text.front(), fmt::format("{:<25}clearing cached asset bundles", "clearCache"));
    // This command has no visible name, and the blanks keep its description in the column.
    EXPECT_EQ(listing.text.at(4), std::string(25, ' ') + " new line to console output");

    // The listing fills the panel, so the number of lines shown here serves as its height below
    // and no fixed number is needed.
    const std::vector<std::string> shown = Strings::Split(TheConsole().HistoryText(), '\n');
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), listing.text.back());

    Factory().GetHistory().Clear();
    // One record with a line break takes two lines of the panel.
    Factory().GetHistory().PushRecord({HistoryRecordType::Output, "first\nsecond"});
    EXPECT_EQ(Strings::Split(TheConsole().HistoryText(), '\n'), [&] {
        // The panel is filled up with empty lines from the top. With a height of 10, eight of them
        // come before "first" and "second".
        std::vector<std::string> padded(shown.size() - 2, "");
        padded.insert(padded.end(), {"first", "second"});
        return padded;
    }()) << "the newest line stays at the bottom of the panel";

    for (int index = 0; index < 40; ++index) {
        Factory().GetHistory().PushRecord({HistoryRecordType::Output, std::to_string(index)});
    }
    const std::vector<std::string> newest = Strings::Split(TheConsole().HistoryText(), '\n');
    EXPECT_EQ(newest.size(), shown.size());
    // The records are numbered 0 to 39, so a panel of 10 lines begins with 40 - 10 = 30.
    EXPECT_EQ(newest.front(), std::to_string(40 - Count(newest)));
    EXPECT_EQ(newest.back(), "39");
}

struct ButtonsSetup final : BaseGameSetup
{
    TypeList Models() const override { return TypesOf<ButtonsModel>(); }
};

TEST_F(DebugConsole, TheRegisteredButtonsHearNoClickWhileItIsOpenAndAllOfThemHearAgainOnceItCloses)
{
    // The model exists only after the setup, so this comes before the lookup and before the
    // console is launched.
    Game::Instance().Setup(ButtonsSetup());
    ButtonsModel& buttons = *GameAccessor::GetModel<ButtonsModel>();
    int clicks = 0;
    // The return type is spelled out because a lambda would otherwise deduce a plain value and try
    // to copy the button.
    const auto addButton = [&](std::string name) -> AbstractButton& {
        AbstractButton& button = SceneObject::Create(std::move(name)).AddComponent<HB_Button>();
        button.onClick.Add({&button, [&](int) { ++clicks; }});
        buttons.AddButton(&button);
        return button;
    };
    AbstractButton& before = addButton("Before");
    Launch();
    before.Click();
    EXPECT_EQ(clicks, 1) << "the hide at start puts nothing aside";

    Press(Key::F12);
    // Registered while the console is open, so it was not among the buttons when the console was
    // shown, and has to be silent all the same.
    AbstractButton& during = addButton("During");
    before.Click();
    during.Click();
    EXPECT_EQ(clicks, 1);

    Run("close");
    before.Click();
    during.Click();
    // The 1 from before and one click from each button. A listener given back twice would make it
    // more.
    EXPECT_EQ(clicks, 3);
}

} // namespace
} // namespace Testing
