/*
 * Plays the gacha sequence through its service and checks the states and the end flag that it
 * reports. The fixture fills the loot tables and the store, hands the service a root object and
 * records its signals. A test then registers templates, launches the routine, and pushes it on
 * with named animation events, mouse taps and running time. The templates have to be registered
 * before the launch, which builds the scene from them. The end flag is false after a full run and
 * true after a skip or a missing template.
 */
#include "base/containers/Lists.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/data/animation/AnimationEventModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/ids/GachaHelper.h"
#include "game/meta/gacha/GachaSequenceService.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr uint32_t SEQUENCE = 7;
constexpr uint32_t TIER_ASSET = 70;

/// A bought crate of three locks, whose templates are bare objects: the crate has no box to dress.
class GachaSequence : public GameTest
{
protected:
    GachaSequence()
    {
        LootTablesConfigModel& loot = Get<LootTablesConfigModel>();
        loot.gachaSequencesById.Set(SEQUENCE,
                                    {.referenceId = "CRATE_L", .typeIdToAssetId = {{GachaHelper::TIER, TIER_ASSET}}});
        // The path of the tier asset carries the number of locks: "3" here, and "0" in the test of
        // the crate without locks.
        loot.gachaAssetPathById.Set(TIER_ASSET, "3");
        Get<StoreModel>().gachaSequence = SEQUENCE;
        root = &SceneObject::Create("Gacha");
        gacha.SetRoot(root);
        gacha.gachaStateChanged.Bind({&gacha, [this](GachaState state, int) { states.push_back(state); }});
        gacha.sequenceFinished.Bind({&gacha, [this](bool skipped) { finished.push_back(skipped); }});
        // Counts the signals whatever flag they carry, so a test can tell that the signal came
        // exactly once.
        Get<UIModel>().skipEnabled.Bind({&gacha, [this](bool) { ++skipEnabled; }});
    }

    void AddTemplates(std::vector<std::string> paths)
    {
        OrderedMap<std::string, std::string> files;
        for (const std::string& path : paths) {
            files.Set(path + ".template", R"({"components": [{"type": "Animator"}]})");
        }
        AddResources(std::move(files));
    }

    void AddAllTemplates()
    {
        AddTemplates({GachaSequenceService::CAMERA_BASE_TEMPLATE, GachaSequenceService::DEFAULT_GROUND,
                      GachaSequenceService::DEFAULT_CRATE, GachaSequenceService::FX_BASE_TEMPLATE,
                      GachaSequenceService::DEFAULT_GLOW_FX, GachaSequenceService::DEFAULT_IMPACT_FX,
                      GachaSequenceService::DEFAULT_UNLOCK_FX});
    }

    void Launch()
    {
        RoutineManager::StartRoutine(gacha.LaunchSequence());
        RunSeconds(1);
    }

    // Raises the event on the model directly, since the bare templates hold an Animator but no
    // clip to fire it. The two frames let the service react before the test goes on.
    void Animate(std::string eventName)
    {
        Get<AnimationEventModel>().animationEventTriggered.Execute(
            AnimationEvent{.stringParameter = std::move(eventName)});
        RunFrames(2);
    }

    /// The lines that a sequence without materials, box or controllers logs.
    void ClaimMissingDressing() { console.Take(); }

    GachaSequenceService& gacha = Get<GachaSequenceService>();
    Handle<SceneObject> root;
    std::vector<GachaState> states;
    std::vector<bool> finished;
    int skipEnabled = 0;
};

TEST_F(GachaSequence, AMissingTemplateEndsTheSequenceAndCleaningTakesOnlyWhatWasBuilt)
{
    AddTemplates({GachaSequenceService::CAMERA_BASE_TEMPLATE, GachaSequenceService::DEFAULT_GROUND});
    Launch();
    EXPECT_EQ(console.Take("Null returned for the crate asset Prefabs/Gatchas/Gatcha_L in common gacha asset bundle."),
              1);
    console.Take();
    EXPECT_EQ(finished, std::vector<bool>{true});

    // The two children are the camera base and the ground, built before the crate turned out to be
    // missing.
    EXPECT_EQ(root->ChildCount(), 2);
    gacha.CleanSequence();
    RunFrames();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(gacha.State(), GachaState::FALLING);
}

TEST_F(GachaSequence, TheTapStartsTheLockHitsAndTheOpeningFollowsTheLast)
{
    AddAllTemplates();
    Launch();
    ClaimMissingDressing();
    Animate("Event_GatchaImpact");
    Animate("Event_GatchaImpact");
    Animate("Event_GatchaTouchdown");
    Animate("Event_GatchaUnlocking");
    // Two impacts were raised, yet IMPACT is recorded once.
    EXPECT_EQ(states, (std::vector<GachaState>{GachaState::IMPACT, GachaState::GROUNDED, GachaState::UNLOCKING}));

    // Time alone does not start the hits: the sequence stays in UNLOCKING until the tap.
    RunSeconds(2);
    EXPECT_EQ(gacha.State(), GachaState::UNLOCKING);
    Global<Input>().PostPress(MouseButton::LEFT);
    RunFrames();
    Global<Input>().PostRelease(MouseButton::LEFT);
    RunFrames();
    EXPECT_EQ(skipEnabled, 1);

    // The hits on the three locks last between about 3.5 and 4.5 seconds from the tap, so the two
    // checks close in on the moment of opening.
    RunSeconds(3.5);
    EXPECT_EQ(gacha.State(), GachaState::UNLOCKING);
    RunSeconds(1);
    EXPECT_EQ(gacha.State(), GachaState::OPENING);

    Animate("Event_GatchaOpeningGlow");
    Animate("Event_GatchaOpened");
    // The opened event is not yet the end of an unskipped run, which finishes within the next 1.1
    // seconds.
    EXPECT_TRUE(finished.empty());
    RunSeconds(1.1);
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(GachaSequence, ASkipStopsTheHitsAndEndsAtOnceWhenTheCrateOpens)
{
    AddAllTemplates();
    Launch();
    ClaimMissingDressing();
    Animate("Event_GatchaUnlocking");
    Global<Input>().PostPress(MouseButton::LEFT);
    RunFrames();
    Global<Input>().PostRelease(MouseButton::LEFT);
    // The hits take over 3.5 seconds, so the skip lands in the middle of them.
    RunSeconds(1.5);

    gacha.SkipSequence();
    // Five seconds would be enough for the remaining hits, so a state that is still UNLOCKING
    // shows that the skip stopped them.
    RunSeconds(5);
    EXPECT_EQ(gacha.State(), GachaState::UNLOCKING);
    Animate("Event_GatchaOpened");
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(GachaSequence, ACrateWithoutLocksOpensWithoutATap)
{
    Get<LootTablesConfigModel>().gachaAssetPathById.Set(TIER_ASSET, "0");
    AddAllTemplates();
    Launch();
    ClaimMissingDressing();
    Animate("Event_GatchaUnlocking");
    // The signal comes here too, although no button was pressed.
    EXPECT_EQ(skipEnabled, 1);
    EXPECT_EQ(gacha.State(), GachaState::OPENING);
}

} // namespace
} // namespace Testing
