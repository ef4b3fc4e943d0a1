/*
 * Fills a group tile with a refresh time and an end time and checks which one its timer counts
 * down to, in which colour, and what is hidden without either. The times are passed as text made
 * from the same date model that the tile receives, so both sides use one clock.
 */
#include "base/time/DateTime.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// A group tile of the game's content, counting down on the game's clock.
class ObjectiveGroupTile : public GameTest
{
protected:
    ObjectiveGroupTile()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        SceneObject& tile = Instantiate(*Resources::Load<Template>("UI/Results/ObjectiveGroupTile"));
        _tile = &tile.RequireComponent<ObjectiveGroupTileWidget>();
    }

    /// A date text this many seconds from now, on the server's clock.
    std::string In(int seconds) const
    {
        // The format has no fraction of a second, so the written date can lie up to a second
        // earlier than the moment asked for.
        return Get<DateModel>().GetCurrentDateTime(true).AddSeconds(seconds).Format("yyyy-MM-ddTHH:mm:ssZ");
    }

    void Show(const std::string& refreshTime, const std::string& endTime)
    {
        // The 2 and the 5 are the group's done count and total; the total shows as "/5". The tile
        // gets the date model by pointer to measure the time left.
        _tile->SetGroupTile(7, "Daily", true, 2, 5, false, nullptr, refreshTime, endTime, true, &Get<DateModel>());
    }

    CustomText& Text(std::string_view path) const { return _tile->Owner().Find(path)->RequireComponent<CustomText>(); }
    bool IsShown(std::string_view path) const { return _tile->Owner().Find(path)->IsActiveInHierarchy(); }

    Handle<ObjectiveGroupTileWidget> _tile;
};

TEST_F(ObjectiveGroupTile, CountsDownToTheNearerOfItsRefreshAndItsEnd)
{
    // The colour tells which time won: yellow for the refresh, red for the end. With a refresh in
    // 7200 seconds and an end in 86400, the timer shows 7200 in yellow.
    struct Case
    {
        int refresh;
        int end;
        int left;
        Color color;
    };
    // -1 leaves a time out. Equal times count down to the end.
    for (const Case& test :
         {Case{7200, 86400, 7200, CustomColorHelper::LIGHT_YELLOW},
          Case{7200, 7200, 7200, CustomColorHelper::ALERT_RED}, Case{-1, 3600, 3600, CustomColorHelper::ALERT_RED},
          Case{5400, -1, 5400, CustomColorHelper::LIGHT_YELLOW}}) {
        Show(test.refresh < 0 ? "" : In(test.refresh), test.end < 0 ? "" : In(test.end));
        EXPECT_TRUE(IsShown("Timer/Text"));
        // The dates are written to the second, and the time left is cut to whole seconds.
        const std::string left = Text("Timer/Text").GetText();
        // Asked at 10:00:00.7, a date 7200 seconds ahead is written as 12:00:00. That leaves
        // 7199.3 seconds, cut to 7199, so one second less is accepted too.
        EXPECT_TRUE(left == StringFormatHelper::SecondToTime(test.left) ||
                    left == StringFormatHelper::SecondToTime(test.left - 1))
            << test.refresh << " " << left;
        EXPECT_EQ(Text("Timer/Text").GetColor(), test.color) << test.refresh;
        EXPECT_TRUE(IsShown("Completion/Gauge"));
        EXPECT_EQ(Text("Completion/Total").GetText(), "/5");
    }
}

TEST_F(ObjectiveGroupTile, AGroupWithoutTimesShowsNeitherTimerNorCounts)
{
    // The same 2 of 5 is passed as in the other test, so it is the absent times that hide the
    // gauge and the done count.
    Show("", "");
    EXPECT_FALSE(IsShown("Timer"));
    EXPECT_FALSE(IsShown("Completion/Gauge"));
    EXPECT_FALSE(IsShown("Completion/Done"));
}

} // namespace
} // namespace Testing
