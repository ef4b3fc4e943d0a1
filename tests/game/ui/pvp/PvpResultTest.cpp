/*
 * Takes a finished PVP fight through the state machine to its reward scene, then checks the texts,
 * the visibility and the placement of what is shown. The fixture loads configuration and sample
 * texts, connects, pulls the PVP model and waits for the Popup scene. A test then calls EndFight,
 * which writes the outcome into the models, enters the reward state and waits for the scene. The
 * path helpers look into that scene, so they are of use only after EndFight.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/pvp/PVPVictoryView.h"
#include "game/ui/results/VictoryScreenWidget.h"
#include "support/game/RewardScreenObjects.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* SCREEN = "RewardScreen_2D";
constexpr const char* BLOCKS = "Root/ModeBlocks";

using RewardScreenObjects::IsShown;
using RewardScreenObjects::Object;

std::string TextOf(std::string_view path)
{
    return RewardScreenObjects::Text(path).GetText();
}

// Prefixes a path with the root of the mode blocks: "PvpRank/Name" becomes
// "Root/ModeBlocks/PvpRank/Name".
std::string Block(std::string_view path)
{
    return fmt::format("{}/{}", BLOCKS, path);
}

// Measures through the event camera of the canvas above the object, so the object needs both a
// RectTransform and a Canvas among its parents.
Rect OnScreen(const SceneObject& object)
{
    return object.RequireComponent<RectTransform>().ScreenBounds(object.GetComponentInParent<Canvas>()->EventCamera());
}

/// `inner` lies within `outer`, give or take a pixel of rounding.
bool IsWithin(const Rect& inner, const Rect& outer)
{
    constexpr float ROUNDING = 1;
    // The pixel is granted on each edge separately: with an outer left edge at 100, an inner one
    // at 99 passes and one at 98 fails.
    return inner.x >= outer.x - ROUNDING && inner.XMax() <= outer.XMax() + ROUNDING && inner.y >= outer.y - ROUNDING &&
           inner.YMax() <= outer.YMax() + ROUNDING;
}

/// An arena fight against a sample commander has just ended, with the season of the real local server.
class PvpResult : public ServedGameTest
{
protected:
    PvpResult()
    {
        // EXPECT rather than ASSERT, because a constructor cannot hold GoogleTest's ASSERT macros,
        // which return from the function they stand in.
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        // As the arena's hub fetches it before any fight.
        EXPECT_EQ(Pull(Ref<PvpModel>(&Get<PvpModel>())), NO_CODE);
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
    }

    /// Ends the fight with those points, the player's ranking points counting them already.
    void EndFight(bool won, int points, int streak, int firstWin, int rankingPoints)
    {
        PvpModel& pvp = Get<PvpModel>();
        const auto opponent = New<PvpMatch>();
        opponent->id = "ffffffff000000003703b594";
        opponent->username = "Juno Okafor";
        opponent->hashtag = 271;
        opponent->level = 6;
        opponent->pvpPoints = 40;
        // The list is replaced, not added to, so index 0 is this opponent even when a test ends
        // several fights.
        pvp.opponentMatchs = {opponent};
        pvp.SetOpponentMatchIndex(0);
        pvp.pointsWon = points;
        pvp.winStreakPointsWon = streak;
        pvp.firstWinPointsWon = firstWin;
        pvp.rankingPoints = rankingPoints;
        // Comes after rankingPoints is set, so that the ranks are worked out from this fight's
        // total.
        pvp.UpdateRanks();
        Get<BattleModel>().SetBattleWon(won);
        // No reward is left over, which is what lets the layout test expect the "None" line.
        Get<RewardModel>().battleRewards.Clear();
        GameAccessor::Execute(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::PVP, 0)});
        States().ChangeState<RewardBattlePVPState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        // Time runs on once the scene exists, so the tests read the screen as it stands some
        // seconds in, not on its first frame.
        RunSeconds(4.5f);
    }

    // Counts the lines that are active themselves; it does not ask whether a parent is hidden.
    static int ShownLines()
    {
        int count = 0;
        for (const Ref<SceneObject>& line : Object(Block("PointsOnly/Bonus/Lines")).Children()) {
            count += line->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PvpResult, AFirstWinOfTheDayInAStreakListsItsThreeLinesAndTheRankClimbs)
{
    // The three sources add up to 30 + 15 + 20 = 65, already part of the 130, so the player stood
    // at 65 before the fight.
    EndFight(true, 30, 15, 20, 130);
    EXPECT_EQ(TextOf("Root/Right/Outcome/SmallTitle"), "VICTORY");
    EXPECT_TRUE(IsShown(Block("PointsOnly")));
    EXPECT_EQ(TextOf(Block("PointsOnly/Opponent/Caption")), "YOU BEAT");
    EXPECT_EQ(TextOf(Block("PointsOnly/Bonus/Title")), "POINTS WON");
    EXPECT_EQ(ShownLines(), 3);
    EXPECT_EQ(TextOf(Block("PointsOnly/Bonus/Lines/VictoryBonus/Title")), "VICTORY");
    EXPECT_EQ(TextOf(Block("PointsOnly/Bonus/Lines/VictoryBonus/Value")), "30");

    // 130 points: Bronze II, on the way to Silver I at 250, the 65 won counted.
    EXPECT_TRUE(IsShown(Block("PvpRank")));
    EXPECT_EQ(TextOf(Block("PvpRank/Name")), "Bronze II");
    EXPECT_EQ(TextOf(Block("PvpRank/Next")), "NEXT SILVER I");
    EXPECT_EQ(TextOf(Block("PvpRank/Won")), "+65");
    EXPECT_EQ(TextOf(Block("PvpRank/Progression/Figures/Goal")), "/250");
    EXPECT_FALSE(Get<PvpModel>().hasNewRank) << "the change of rank is told once";
    EXPECT_TRUE(IsShown(Block("BonusMission")));
    EXPECT_FALSE(IsShown("Root/Right/Recap/Player"));
}

TEST_F(PvpResult, ADefeatWithoutBonusesHasNoLineAndTheHighestRankShowsItsPointsAlone)
{
    // At 1200 points there is no next rank to progress towards, so the progression gives way to
    // the plain figure. With all three sources at zero the whole bonus block is hidden, not just
    // its lines.
    EndFight(false, 0, 0, 0, 1200);
    EXPECT_EQ(TextOf("Root/Right/Outcome/SmallTitle"), "DEFEAT");
    EXPECT_EQ(TextOf(Block("PointsOnly/Opponent/Caption")), "YOU LOST TO");
    EXPECT_FALSE(IsShown(Block("PointsOnly/Bonus")));
    EXPECT_FALSE(IsShown(Block("PvpRank/Progression")));
    EXPECT_TRUE(IsShown(Block("PvpRank/MaxPoints")));
    EXPECT_EQ(TextOf(Block("PvpRank/MaxPoints/Value")), "1 200") << "grouped as the game writes a figure whole";
}

TEST_F(PvpResult, ThePointsWonTakeTheOpponentsPlaceOnThePanel)
{
    EndFight(true, 30, 15, 20, 130);
    // Pins the state before the call, so that the swap checked below can only come from
    // SetRewardPoints.
    ASSERT_TRUE(IsShown(Block("PointsOnly/Opponent")));
    ASSERT_FALSE(IsShown(Block("PointsOnly/Points")));

    Global<Scenes>().Find(SCREEN)->Find("RewardScreen")->RequireComponent<VictoryScreenWidget>().SetRewardPoints(65);
    EXPECT_FALSE(IsShown(Block("PointsOnly/Opponent")));
    EXPECT_TRUE(IsShown(Block("PointsOnly/Points")));
    EXPECT_EQ(TextOf(Block("PointsOnly/Points/Value")), "65");
    EXPECT_EQ(ShownLines(), 3) << "the bonuses stay below";
}

TEST_F(PvpResult, EveryPartOfTheArenasResultStandsInItsRoomAtEveryShapeInEveryLanguage)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        // A streak's first win of the day, which lists the most lines, and a day's bonus whose keys are all held, which
        // brings no reward.
        UseSampleTexts(culture);
        // The fight is ended again for each language, after its texts are in place, so the screen
        // is filled with them.
        EndFight(true, 30, 15, 20, 130);
        ASSERT_EQ(ShownLines(), 3);
        ASSERT_TRUE(IsShown("Root/Right/Rewards/None"));
        ASSERT_TRUE(IsShown(Block("BonusMission")));
        // Looked up after EndFight and kept for the sizes below, which resize the same result
        // without ending another fight.
        const SceneObject& badge = *Object(Block("PvpRank/Badge")).Children().front();
        // Covers 16:9 at two sizes, a wide 2532x1170 at about 2.16:1 and a squarer 4:3.
        for (const Vector2Int& size : {Vector2Int{1280, 720}, {1920, 1080}, {2532, 1170}, {2048, 1536}}) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", size.x, size.y, culture.name));
            Global<Screen>().SetNativeSize(size);
            // Gives the layout time to follow the new size; the bounds, the frame's included, are
            // read only after this.
            RunSeconds(0.5);
            const Rect frame = OnScreen(Object("Root/Right/Recap"));
            // Goes through every child without asking whether it is shown.
            for (const Ref<SceneObject>& line : Object(Block("PointsOnly/Bonus/Lines")).Children()) {
                EXPECT_TRUE(IsWithin(OnScreen(*line), OnScreen(Object(Block("PointsOnly")))))
                    << line->Find("Title")->RequireComponent<CustomText>().GetText()
                    << " runs out of the points' panel";
            }
            EXPECT_TRUE(IsWithin(OnScreen(Object(Block("PointsOnly"))), frame));
            // The badge stands out of the recap's top edge, as the result is drawn, but never off the screen or over
            // the rank's name under it.
            EXPECT_TRUE(IsWithin(OnScreen(badge), Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}))
                << "the rank's badge leaves the screen";
            EXPECT_FALSE(OnScreen(badge).Overlaps(OnScreen(Object(Block("PvpRank/Name")))))
                << "the rank's badge covers the rank's name";
            EXPECT_FALSE(OnScreen(Object("Root/Right/Rewards/None")).Overlaps(OnScreen(Object(Block("BonusMission")))))
                << "the day's bonus covers the line that says no reward came";
        }
    }
}

} // namespace
} // namespace Testing
