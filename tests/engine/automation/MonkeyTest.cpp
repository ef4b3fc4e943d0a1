#include "engine/automation/Monkey.h"
#include "base/files/Files.h"
#include "base/tasks/Future.h"
#include "base/tasks/Scheduler.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/device/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::HasSubstr;

/// A button that opens a second screen, whose button closes it again.
constexpr const char* MENU = R"(
/Menu:
  use: UI/Canvas
  /Play:
    use: UI/Controls/Button
    label: PLAY
    Button: {clicked: [{target: /Menu/Level, method: SetActive, argument: true}]}
  /Level:
    active: false
    Image:
    /Back:
      use: UI/Controls/Button
      label: BACK
      Button: {clicked: [{target: /Menu/Level, method: SetActive, argument: false}]}
)";

/// The same without the way back, so that the second screen is the last.
constexpr const char* TRAP = R"(
/Menu:
  use: UI/Canvas
  /Play:
    use: UI/Controls/Button
    label: PLAY
    Button: {clicked: [{target: /Menu/Level, method: SetActive, argument: true}]}
  /Level:
    active: false
    Image:
)";

struct Owner : Object
{
};

class MonkeyTest : public EngineTest
{
protected:
    MonkeyTest()
    {
        _content.Mount({{"Menu.scene.yaml", MENU}, {"Trap.scene.yaml", TRAP}});
        Global<Scenes>().LoadNow("Menu");
    }

    /// The message of the failure; empty when there is none.
    std::string Play(const std::string& text, uint64_t seed = 1)
    {
        Files::Write(folder / "test.play", fmt::format("seed {}\n{}", seed, text));
        try {
            ScriptPlayer player(Script::Read(folder / "test.play"), folder.Path());
            player.Play();
            player.Finish();
            return {};
        } catch (const Error& error) {
            return error.what();
        }
    }

    /// What the monkey did, a line a step.
    std::vector<std::string> StepsTaken()
    {
        std::vector<std::string> steps;
        for (const LogLine& line : console.Take()) {
            if (line.text.starts_with("Monkey ")) {
                steps.push_back(line.text.substr(line.text.find(" step ")));
            }
        }
        return steps;
    }

    /// Waits for what `wait` names until `resolvedAt` real seconds. From `hiddenAt` to `resolvedAt` nothing can be
    /// touched, as on a loading screen after a choice.
    void WaitBehindTheScreen(double hiddenAt, double resolvedAt)
    {
        wait = Future<int>("the bundles");
        StartRoutine(*owner, Await(wait));
        StartRoutine(*owner, HideAndResolve(hiddenAt, resolvedAt));
    }

    TemporaryFolder folder;
    Ref<Object> owner = New<Owner>();
    Future<int> wait;

private:
    static Task<> Await(Future<int> future) { co_await future; }

    Task<> HideAndResolve(double hiddenAt, double resolvedAt)
    {
        SceneObject& menu = *Global<Scenes>().FindObject("/Menu");
        co_await WaitRealSeconds(static_cast<float>(hiddenAt - Time::RealTime()));
        menu.SetActive(false);
        co_await WaitRealSeconds(static_cast<float>(resolvedAt - Time::RealTime()));
        wait.Resolve();
        menu.SetActive(true);
    }

    ScratchContent _content;
};

TEST_F(MonkeyTest, PlaysWhatCanBeTouchedAndRepeatsItsSeed)
{
    ASSERT_EQ(Play("monkey 40 steps"), "");
    const std::vector<std::string> steps = StepsTaken();
    ASSERT_EQ(steps.size(), 40u);
    const auto tapped = [&](std::string_view path) {
        return std::ranges::count_if(
            steps, [&](const std::string& step) { return step.ends_with("tap " + std::string(path)); });
    };
    EXPECT_GT(tapped("Menu/Play"), 0);
    EXPECT_GT(tapped("Menu/Level/Back"), 0);

    Global<Scenes>().LoadNow("Menu");
    ASSERT_EQ(Play("monkey 40 steps"), "");
    EXPECT_EQ(StepsTaken(), steps);
    Global<Scenes>().LoadNow("Menu");
    ASSERT_EQ(Play("monkey 40 steps", 2), "");
    EXPECT_NE(StepsTaken(), steps);
}

TEST_F(MonkeyTest, AScreenThatStaysTheSameIsADeadEndNamedWithItsSeedAndStep)
{
    Global<Scenes>().LoadNow("Trap");
    const std::string failure = Play("monkey 10000 steps", 3);
    EXPECT_THAT(failure, HasSubstr("The monkey of seed 3 failed at step "));
    EXPECT_THAT(failure, HasSubstr("A dead end: for 120 s the screen stayed the same"));
    EXPECT_THAT(failure, HasSubstr("Its last steps:"));
    EXPECT_NEAR(Time::RealTime(), Monkey::DEAD_END_SECONDS, 60);
}

/// The start waits for its bundles while the consent is shown, and the loading screen that follows the choice has
/// nothing to touch: a wait that began while the player had something to do is no dead end if it ends soon after.
TEST_F(MonkeyTest, AWaitThatEndsSoonAfterTheScreenEmptiesIsNoDeadEnd)
{
    WaitBehindTheScreen(Scheduler::LONG_WAIT - 1, Scheduler::LONG_WAIT + 5);
    EXPECT_EQ(Play("monkey 120 steps"), "");
    EXPECT_GT(Time::RealTime(), Scheduler::LONG_WAIT + 10);
    EXPECT_EQ(console.Take("After 30 seconds, Object still waits for the bundles"), 1);
}

TEST_F(MonkeyTest, AWaitThatLastsWhileNothingCanBeTouchedIsADeadEnd)
{
    const double hiddenAt = 5;
    WaitBehindTheScreen(hiddenAt, hiddenAt + Monkey::DEAD_END_SECONDS * 2);
    const std::string failure = Play("monkey 10000 steps", 4);
    EXPECT_THAT(failure, HasSubstr("The monkey of seed 4 failed at step "));
    EXPECT_THAT(failure,
                HasSubstr("A dead end: for 30 s nothing could be touched, and Object still waits for the bundles"));
    EXPECT_NEAR(Time::RealTime(), hiddenAt + Scheduler::LONG_WAIT, 6);
}

TEST_F(MonkeyTest, StopsWhenTheGameQuitsAndGoesOnAfterTheRelaunch)
{
    Files::Write(folder / "test.play", "monkey 5 steps");
    ScriptPlayer player(Script::Read(folder / "test.play"), folder.Path());
    Global<Application>().Quit();
    player.Play();
    EXPECT_TRUE(player.RelaunchTime());
    EXPECT_EQ(StepsTaken().size(), 1u);
    EXPECT_EQ(player.TakeResumedProgress(), 1);
    EXPECT_EQ(player.TakeResumedProgress(), 0);
}

TEST_F(MonkeyTest, AnAllowedErrorNeedNotCome)
{
    EXPECT_EQ(Play("allow error \"glass\"\nwait 1"), "");
    EXPECT_THAT(Play("expect error \"glass\"\nwait 1"), HasSubstr("never came"));
}

} // namespace
} // namespace Testing
