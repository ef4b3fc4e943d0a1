/*
 * Checks when the debug overlay shows and how its figures are worded. The overlay tests set the
 * application's switches, load the popups and then look for the view in the scenes: it shows when
 * a development build asks for it. The plain tests call the view's static text and parsing methods
 * without a scene.
 */
#include "game/tools/debug/DebugView.h"

#include "base/object/Global.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Halberd {
namespace {

using DebugViewOverlay = Testing::GameTest;

bool IsOverlayShown()
{
    // Inactive views are included in the search, so a hidden overlay and an absent one both end as
    // false.
    const DebugView* view = Global<Scenes>().FindComponent<DebugView>(Inactive::INCLUDE);
    return view && view->Owner().IsActiveInHierarchy();
}

TEST_F(DebugViewOverlay, ShowsOnlyWhenADevelopmentBuildAsksForIt)
{
    LoadPopups();
    EXPECT_FALSE(IsOverlayShown()) << "plays and pictures show the game alone";
}

TEST_F(DebugViewOverlay, ADevelopmentBuildThatAsksShowsIt)
{
    // Set before the popups load, because the check after loading runs without a frame in between.
    Global<Application>().isDebugOverlayShown = true;
    LoadPopups();
    EXPECT_TRUE(IsOverlayShown());
    RunFrames(1);
    const CustomText& memory = *Global<Scenes>().FindObject("Memory")->GetComponent<CustomText>();
    EXPECT_NE(memory.GetText(), "0 MB") << "headless too, the process knows its heap";
    // The build writes its information from the checkout's last commit.
    const SceneObject* build = Global<Scenes>().FindObject("Build");
    ASSERT_NE(build, nullptr);
    // The pattern has to match the whole label, so text before or after it fails too.
    EXPECT_THAT(build->GetComponent<CustomText>()->GetText(), testing::MatchesRegex("Build [0-9]{8} : Latest revision "
                                                                                    "included \\[[0-9]+\\]"));
}

TEST_F(DebugViewOverlay, AReleaseBuildNeverShowsIt)
{
    // The overlay is asked for here as well, so the kind of build alone decides that it stays
    // hidden.
    Global<Application>().isDebugOverlayShown = true;
    Global<Application>().isDevelopmentBuild = false;
    LoadPopups();
    EXPECT_FALSE(IsOverlayShown());
}

TEST(DebugViewTest, TheBuildLabelShowsTheUnshelvedChangeOnlyWhenThereIsOne)
{
    const std::optional<DebugView::BuildInfo> plain = DebugView::ParseBuildInfo(R"({"build": 12, "revision": 3456})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(DebugView::BuildInfoText(*plain), "Build 12 : Latest revision included [3456]");
    const std::optional<DebugView::BuildInfo> shelved =
        DebugView::ParseBuildInfo(R"({"build": 12, "revision": 3456, "unshelve": 78, "branch": "main"})");
    ASSERT_TRUE(shelved);
    EXPECT_EQ(DebugView::BuildInfoText(*shelved), "Build 12 : Latest revision included [3456] + Unshelved [78]");

    // Empty text, text that is not JSON, an array in place of an object and a build number given
    // as a word all yield no value.
    for (const char* text : {"", "not json", "[12]", R"({"build": "twelve"})"}) {
        EXPECT_FALSE(DebugView::ParseBuildInfo(text)) << text;
    }
}

TEST(DebugViewTest, FiguresAreWrittenShort)
{
    // A megabyte is a million bytes here and the rest is dropped: 1,999,999 gives 1, not 2.
    EXPECT_EQ(DebugView::MemoryText(1'999'999), "1 MB");
    EXPECT_EQ(DebugView::MemoryText(999'999), "0 MB");
    EXPECT_EQ(DebugView::ScaleText(0.5f), "0.5");
    // Scales round to two decimals and lose trailing zeros: 0.666 gives 0.67, while 1 stays "1".
    EXPECT_EQ(DebugView::ScaleText(0.666f), "0.67");
    EXPECT_EQ(DebugView::ScaleText(1), "1");
}

} // namespace
} // namespace Halberd
