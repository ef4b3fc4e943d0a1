/*
 * Checks the notice that presents a soldier the player has not unlocked, across its two scenes:
 * the 2D panel and the 3D room with the preview. The constructor connects, fills the roster and
 * picks a locked soldier; Enter sets the tokens held, lists that soldier in the session and goes
 * through the hub into the notice. The tests then read the panel by path, and closing must lead
 * back to the hub and empty the session's list.
 */
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/upgrades/NewSoldierViews.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* NOTICE = "NewSoldierAvailableScreen_2D";
constexpr const char* ROOM = "NewSoldierAvailableScreen_3D";

/// The new-soldier notice of a soldier whom the player does not own, with its 3D preview.
class NewSoldierNoticeTest : public ServedGameTest
{
protected:
    NewSoldierNoticeTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        UseEmptyScenes({NOTICE, ROOM});
        Connect();
        Get<TutorialModel>().SetForcedTutorialComplete(false, false);
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
        // Takes the first locked soldier in the map's order. If every soldier is unlocked,
        // soldierId keeps its 0, which the first test checks before it uses the id.
        for (const auto& [id, progression] : Get<PlayerProgressionModel>().soldierIdToSoldierProgression) {
            if (!progression->unlocked) {
                soldierId = id;
                break;
            }
        }
    }

    void Enter(int tokens)
    {
        const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        // Adds the difference, so the count ends at tokens whatever was held: 5 held and 3 wanted
        // adds -2.
        player.AddItems(tokenId, tokens - player.GetItemQuantity(tokenId));
        Get<PlayerSessionModel>().newUnlockableSoldierIds = {soldierId};
        // The hub is entered first so that closing the notice has a state to go back to.
        States().ChangeState<HUBState>();
        RunFrames(2);
        States().ChangeState<NewSoldierAvailableState>();
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves Enter alone,
        // not the calling test.
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(NOTICE) && Global<Scenes>().Find(ROOM); }));
        RunSeconds(0.5);
    }

    static SceneObject& Object(const std::string& path)
    {
        // The path is relative to the screen's root object, and the exception names the path that
        // is missing.
        SceneObject* found = Global<Scenes>().Find(NOTICE)->Find("NewSoldierScreen/" + path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    int Cost() const
    {
        // The price is worked out from the loaded configuration, so the tests do not depend on a
        // fixed number.
        const SoldierProgression& soldier = *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(soldierId);
        return SoldierConfigHelper::GetNextRankTokenCost(Get<SoldiersConfigModel>(), soldier, GameMode::CAMPAIGN);
    }

    uint32_t soldierId = 0;
};

TEST_F(NewSoldierNoticeTest, ShowsTheTagsHeldAgainstThoseTheSoldierTakesAndTheSoldierOnItsStand)
{
    ASSERT_NE(soldierId, 0u) << "the sample game has a soldier to recruit";
    Enter(3);
    const int cost = Cost();
    EXPECT_EQ(Object("Root/Panel/Tokens/Amount").RequireComponent<Text>().GetText(), fmt::format("3/{}", cost));
    // The 3.0f makes this a float division; with two ints, a price of 10 would give 0 and not 0.3.
    EXPECT_FLOAT_EQ(Object("Root/Panel/Tokens/Bar/Fill").RequireComponent<Image>().FillAmount(), 3.0f / cost);
    const NewSoldierPreviewView& preview =
        Global<Scenes>().Find(ROOM)->Find("Room/Stage")->RequireComponent<NewSoldierPreviewView>();
    EXPECT_EQ(preview.CurrentSoldierId(), soldierId);
    ASSERT_TRUE(RunUntil([] {
        return Object("Root/Panel/Activate").RequireComponent<HB_StandardButton>().CurrentStateId() ==
               ButtonStateEnum::HIGHLIGHT;
    })) << "the button waits for the soldier's model";
    RunSeconds(0.5);
    const std::filesystem::path folder = BuildPath("screens");
    std::filesystem::create_directories(folder);
    Global<RenderSystem>().SaveScreenshot(folder / "new-soldier.png");
}

TEST_F(NewSoldierNoticeTest, ClosingMarksTheSoldierAsSeenAndGoesBack)
{
    Enter(0);
    // The button reaches HIGHLIGHT even with 0 tokens, so this wait does not depend on whether the
    // soldier can be paid for.
    ASSERT_TRUE(RunUntil([] {
        return Object("Root/Panel/Activate").RequireComponent<HB_StandardButton>().CurrentStateId() ==
               ButtonStateEnum::HIGHLIGHT;
    }));
    Tap(Object("Root/Close"));
    ASSERT_TRUE(RunUntil([] { return GameAccessor::StateMachine().IsCurrentState<HUBState>(); }));
    EXPECT_TRUE(Get<PlayerSessionModel>().newUnlockableSoldierIds.empty());
}

} // namespace
} // namespace Testing
