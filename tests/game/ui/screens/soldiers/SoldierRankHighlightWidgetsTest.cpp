/*
 * Checks the rank highlight on a portrait and the swap of a ceremony star, using template
 * instances placed under a bare canvas. The fixture creates both instances afresh for each test,
 * and small accessors look up their widgets and children on every call. The portrait test sets a
 * rank, highlights it, lets layout run and then clears it with a new rank. The star test starts
 * the widget's routines and lets time pass between checks.
 */
#include "game/ui/screens/soldiers/SoldierRankHighlightWidgets.h"

#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace CustomColorHelper;

/// The rank-up portrait and a ceremony's star, on the game's own templates.
class SoldierRankHighlightWidgetsTest : public GameTest
{
protected:
    SoldierRankHighlightWidgetsTest()
    {
        UseEmptyScenes();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        _portrait = &Instantiate(*Resources::Load<Template>("UI/Soldiers/RankUpPortrait"), &canvas);
        _star = &Instantiate(*Resources::Load<Template>("UI/Soldiers/MotionRankIcon"), &canvas);
        RunFrames(1);
    }

    RankUpSoldierPortraitWidget& Portrait() const { return _portrait->RequireComponent<RankUpSoldierPortraitWidget>(); }
    SoldierRankWidget& Stars() const { return *_portrait->GetComponentsInChildren<SoldierRankWidget>().front(); }
    // Found by its path in the template and dereferenced unchecked, so the path here must follow
    // any renaming of those children.
    SceneObject& Glow() const { return *_portrait->Find("Rank/Under/Glow"); }
    MotionRankIconWidget& Star() const { return _star->RequireComponent<MotionRankIconWidget>(); }

    // Plain pointers into the scene, set once in the constructor and not released here.
    SceneObject* _portrait = nullptr;
    SceneObject* _star = nullptr;
};

TEST_F(SoldierRankHighlightWidgetsTest, TheRankToComeIsHighlightedAndAFreshRankClearsTheHighlight)
{
    // The rank is set before the highlight, because setting a rank clears any highlight already
    // shown.
    Portrait().SetSoldierPortrait(nullptr, nullptr, 3);
    Portrait().HighllightRank(3);
    SceneObject& third = Stars().getRankTransform(3).Owner();
    EXPECT_FLOAT_EQ(third.transform.LocalScale().x, 1.1f);
    EXPECT_TRUE(Glow().IsActiveSelf());
    EXPECT_EQ(Glow().RequireComponent<Image>().GetColor(), STAR_BLUE_FX);
    EXPECT_EQ(Glow().transform.LocalPosition(), third.transform.LocalPosition());
    // On screen too, once the popup has been laid out around it, and the stars stand in the middle of the foot.
    RunFrames(1);
    EXPECT_EQ(Glow().transform.Position(), third.transform.Position());
    // Star 3 is the middle one of five, so its x must match that of the portrait.
    EXPECT_FLOAT_EQ(third.transform.Position().x, _portrait->transform.Position().x);
    // Highlighted before it was ever laid out, as a popup does before it shows, the glow still ends over its star.
    SceneObject& fresh = Instantiate(*Resources::Load<Template>("UI/Soldiers/RankUpPortrait"), _portrait->Parent());
    // Switched off before any frame has run, so the highlight is requested while no layout has
    // taken place.
    fresh.SetActive(false);
    auto& portrait = fresh.RequireComponent<RankUpSoldierPortraitWidget>();
    portrait.SetSoldierPortrait(nullptr, nullptr, 2);
    portrait.HighllightRank(2);
    fresh.SetActive(true);
    RunFrames(2);
    const SceneObject& second = fresh.GetComponentsInChildren<SoldierRankWidget>().front()->getRankTransform(2).Owner();
    EXPECT_EQ(fresh.Find("Rank/Under/Glow")->transform.Position(), second.transform.Position());

    // Same portrait, new rank: star 3 must shrink from 1.1 back to 1 and the glow must go out,
    // with no separate call to clear them.
    Portrait().SetSoldierPortrait(nullptr, nullptr, 4);
    EXPECT_FALSE(Glow().IsActiveSelf());
    EXPECT_FLOAT_EQ(third.transform.LocalScale().x, 1);
    EXPECT_EQ(Stars().Rank(), 4);

    // Above the five stars the highlight falls on the slot that the rank turns into an enhanced star.
    Portrait().SetSoldierPortrait(nullptr, nullptr, 7);
    // Rank 7 is two above the five plain stars, 7 - 5 = 2, so slot 2 is the one enlarged.
    Portrait().HighllightRank(7);
    EXPECT_FLOAT_EQ(Stars().getRankTransform(2).Owner().transform.LocalScale().x, 1.1f);
}

TEST_F(SoldierRankHighlightWidgetsTest, AStarSwapsToAnEnhancedStarAfterItsDelayAndComesToRestAtTheEnd)
{
    Star().SetStarUnlocked(false);
    EXPECT_EQ(_star->Find("Star")->RequireComponent<Image>().GetColor(), LOCKED_BLUE_01);
    Star().SetStarUnlocked(true);
    EXPECT_EQ(_star->Find("Star")->RequireComponent<Image>().GetColor(), PUR_WHITE);

    // The routine's first part runs as soon as it is started, so the animator is already on before
    // any frame passes, while the enhanced star still waits.
    Star().StartRoutine(Star().StartColorSwapMotion());
    EXPECT_TRUE(_star->RequireComponent<Animator>().IsEnabled());
    EXPECT_FALSE(_star->Find("Enhanced")->IsActiveSelf()) << "not before its delay";
    RunSeconds(0.2);
    EXPECT_TRUE(_star->Find("Enhanced")->IsActiveSelf());
    EXPECT_TRUE(_star->Find("Smoke")->IsActiveSelf());
    // Only the plain star's image is disabled, whereas the enhanced star and the smoke are
    // switched as whole objects.
    EXPECT_FALSE(_star->Find("Star")->RequireComponent<Image>().IsEnabled());

    // Stopping hides the smoke at once, but the animator is checked only after two more frames,
    // once the routine has had time to finish.
    Star().StartRoutine(Star().StopColorSwapMotion());
    EXPECT_FALSE(_star->Find("Smoke")->IsActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(_star->RequireComponent<Animator>().IsEnabled());
}

} // namespace
} // namespace Testing
