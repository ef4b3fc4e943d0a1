/*
 * Plays soldier upgrade ceremonies and checks the overlay, the 3D effect and the session's state
 * together. A test first equips the soldier, then calls Stage to put both views up, and then
 * starts a ceremony through the training popup, the session or the rank-up event. The session
 * holds which sequence is playing and tells the views when to start and stop. Its cleared event,
 * counted by ClearCounter, marks the end of a ceremony, whether it ran out or was skipped.
 */
#include "UpgradePopupTest.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/upgrades/SoldierCeremoniesView.h"
#include "game/ui/upgrades/SoldierTrainingPopup.h"
#include "game/ui/upgrades/SoldierUpgrade3DView.h"

namespace Halberd {
namespace {

/// Counts the ceremonies that have been cleared.
class ClearCounter final : public Object
{
    DECLARE_TYPE(ClearCounter, Object);

public:
    void OnCleared(bool) { ++count; }

    int count = 0;
};

/// The ceremony overlay and the 3D effect as the soldier sheet carries them, played by real upgrades.
class CeremoniesTest : public UpgradePopupTest
{
protected:
    void Stage()
    {
        SceneObject& canvas = SceneObject::Create("Sheet");
        canvas.AddComponent<Canvas>();
        overlay = &Instantiate(*Resources::Require<Template>("UI/Upgrades/SoldierCeremonies"), &canvas);
        effect = &Instantiate(*Resources::Require<Template>("UI/Upgrades/SoldierUpgrade3D"));
        // The views get a few frames to start before a ceremony is announced.
        RunFrames(3);
        // Bound before a ceremony starts, so that its end cannot be missed.
        Get<PlayerSessionModel>().soldierCeremonyCleared.Bind({clears.Get(), &ClearCounter::OnCleared});
    }

    // Takes the player's path through the popup and returns once the session says that the
    // ceremony is playing. Stage has to come first, so that the views are there to play it.
    void Train()
    {
        SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
        Testing::Tap(In(popup, "Root/Content/Confirm"));
        ASSERT_TRUE(RunUntil([] { return Get<PlayerSessionModel>().isPlayingUpgradeSequence; }));
    }

    bool Shows(const std::string& group) const { return overlay->Find(group)->IsActiveSelf(); }
    bool ShowsAnyParticles() const
    {
        return effect->Find("Smoke")->IsActiveSelf() || effect->Find("Lines")->IsActiveSelf() ||
               effect->Find("Background")->IsActiveSelf();
    }

    Handle<SceneObject> overlay;
    Handle<SceneObject> effect;
    Ref<ClearCounter> clears = New<ClearCounter>();
};

TEST_F(CeremoniesTest, ATrainingPlaysTheLevelCeremonyWithSmokeAndEndsByItsAnimation)
{
    Equip(100000, 500);
    Stage();
    const int powerBefore = Soldier().power;
    Train();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    EXPECT_EQ(session.currentUpgradeSequence, SoldierUpgradeType::LEVEL);
    RunFrames(2);
    EXPECT_TRUE(Shows("LevelUp"));
    EXPECT_FALSE(Shows("RankUp"));
    EXPECT_FALSE(ShowsAnyParticles()) << "the smoke waits";
    // Just past the delay, which holds back the smoke of a level as well as the effects of a rank.
    RunSeconds(SoldierUpgrade3DView::RANKUP_DELAY + 0.05f);
    EXPECT_TRUE(effect->Find("Smoke")->IsActiveSelf());
    EXPECT_FALSE(effect->Find("Lines")->IsActiveSelf()) << "a level shows smoke only";
    // By now the view has caught up with the raised power.
    EXPECT_EQ(overlay->RequireComponent<SoldierCeremoniesView>().OldPower(), Soldier().power);
    EXPECT_GT(Soldier().power, powerBefore);

    // Nothing stops the sequence here, so the cleared event can only come from the animation
    // reaching its end.
    ASSERT_TRUE(RunUntil([&] { return clears->count == 1; }));
    EXPECT_FALSE(session.isPlayingUpgradeSequence);
    EXPECT_EQ(session.currentUpgradeSequence, SoldierUpgradeType::NONE);
    EXPECT_FALSE(Shows("LevelUp"));
    EXPECT_FALSE(Shows("Shade"));
}

TEST_F(CeremoniesTest, ASkippedCeremonyJumpsToItsEndAndClearsTwoFramesLater)
{
    Equip(100000, 500);
    Stage();
    Train();
    RunSeconds(0.5);
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    session.StopMotionSequence(true);
    EXPECT_FALSE(ShowsAnyParticles()) << "a forced end takes the particles away at once";
    EXPECT_FALSE(effect->IsActiveSelf());
    // One frame after the stop the event has not come yet; after three in all it has come exactly
    // once.
    RunFrames(1);
    EXPECT_EQ(clears->count, 0);
    RunFrames(2);
    EXPECT_EQ(clears->count, 1);
    EXPECT_FALSE(Shows("LevelUp"));
}

TEST_F(CeremoniesTest, ARankUpPulsesTheFogAndASkipPutsItBack)
{
    Equip(100000, 0);
    Stage();
    RenderSettings& settings = RenderSettings::Current();
    // Known distances, so that the pulse and the return can both be measured against them.
    settings.fogStartDistance = 20;
    settings.fogEndDistance = 80;
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    // Started on the session directly, since only the effect is under test and no rank has to be
    // bought.
    session.StartMotionSequence(SoldierUpgradeType::RANK, false);
    RunSeconds(SoldierUpgrade3DView::RANKUP_DELAY + 0.05f);
    EXPECT_TRUE(effect->Find("Lines")->IsActiveSelf());
    EXPECT_TRUE(effect->Find("Background")->IsActiveSelf());
    EXPECT_LT(settings.fogEndDistance, 80);

    session.StopMotionSequence(true);
    // Compared exactly: a skip must put the saved distances back, not values close to them.
    EXPECT_EQ(settings.fogStartDistance, 20);
    EXPECT_EQ(settings.fogEndDistance, 80);
    EXPECT_FALSE(ShowsAnyParticles());
}

TEST_F(CeremoniesTest, TheTokenGaugeFillsToTheShareOfTheNextRanksTokens)
{
    const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
    Equip(100000, 0, PLAYER_LEVEL, 5);
    Stage();
    SoldierCeremoniesView& view = overlay->RequireComponent<SoldierCeremoniesView>();
    // Only the event is sent, so the soldier keeps its rank and the cost below is that of the rank
    // after it.
    Get<PlayerProgressionModel>().soldierRankUpgraded.Execute(soldierId);
    const int cost =
        SoldierConfigHelper::GetNextRankTokenCost(Get<SoldiersConfigModel>(), Soldier(), GameMode::CAMPAIGN);
    // Tokens owned over tokens needed: 5 of 20 would fill a quarter. The cast keeps this from
    // being a whole-number division.
    EXPECT_FLOAT_EQ(view.TokenGaugeTarget(), Get<PlayerProgressionModel>().GetItemQuantity(tokenId) / float(cost));
    EXPECT_EQ(overlay->RequireComponent<Animator>().GetInteger(SoldierCeremoniesView::STARS_COUNT), Soldier().rank);
    RunFrames(2);
    EXPECT_TRUE(Shows("RankUp"));
}

} // namespace
} // namespace Halberd
