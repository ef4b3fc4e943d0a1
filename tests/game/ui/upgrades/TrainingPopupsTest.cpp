#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/popups/PopupManager.h"
#include "game/app/states/HubStates.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "game/ui/upgrades/SoldierRankUpPopup.h"
#include "game/ui/upgrades/SoldierTrainingPopup.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Halberd {
namespace {

using namespace ItemIdHelper;

constexpr int PLAYER_LEVEL = 6;

/// The training and rank-up popups of one of the new player's soldiers, driven by taps against the real local server.
class TrainingPopupsTest : public Testing::ServedGameTest
{
protected:
    TrainingPopupsTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes({SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        soldierId = ServerRules().startingSoldierIdsByCell.begin()->value;
    }

    /// The player at a level that leaves room to train, with this much cash and of each training material.
    void Equip(int cash, int materials, int playerLevel = PLAYER_LEVEL, int tokens = 0)
    {
        const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
        Arrange([&](GameServer::Player& edited) {
            edited.record.playerLevel = playerLevel;
            edited.Give(tokenId, tokens - edited.Quantity(tokenId));
            edited.Give(CASH, cash - edited.Quantity(CASH));
            for (const uint32_t material : TRAINING_MATERIAL_IDS) {
                edited.Give(material, materials - edited.Quantity(material));
            }
        });
        States().ChangeState<HUBState>();
        RunFrames(2);
        // As the start-up does once the player has been read.
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
        for (const auto& [id, progression] : player.soldierIdToSoldierProgression) {
            const SoldierConfig& config = *soldiers.soldiersById.At(id);
            Stat stats = config.rawStat;
            progression->UpdateStat(stats, config, {}, true);
            player.soldierIdToCalculatedStat.Set(id, stats);
        }
        session.InitSorting(player.soldierIdToSoldierProgression, soldiers, Get<ItemsConfigModel>(), player);
        session.SetSelectedSoldierConfig(Get<SoldiersConfigModel>().soldiersById.At(soldierId));
    }

    template <class T>
    T& Open()
    {
        T::Open();
        EXPECT_TRUE(RunUntil([] { return Shown<T>() && Shown<T>()->IsShowed(); }));
        RunFrames(2);
        return *Shown<T>();
    }

    template <class T>
    static T* Shown()
    {
        return dynamic_cast<T*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    static SceneObject& In(const Component& popup, const std::string& path)
    {
        SceneObject* found = popup.Owner().Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    static std::string Text(const Component& popup, const std::string& path)
    {
        return In(popup, path).RequireComponent<CustomText>().GetText();
    }

    static ButtonStateId StateOf(const Component& popup, const std::string& path)
    {
        return In(popup, path).RequireComponent<HB_StandardButton>().CurrentStateId();
    }

    const SoldierProgression& Soldier() const
    {
        return *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(soldierId);
    }

    /// Draws the popup at two shapes of screen, and fails on a text that shows a raw key.
    void Shoot(const Component& popup, std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            for (CustomText* text : popup.Owner().GetComponentsInChildren<CustomText>()) {
                EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
            }
        }
    }

    uint32_t soldierId = 0;
};

constexpr const char* CONTENT = "Root/Content";
constexpr const char* CONFIRM = "Root/Content/Confirm";
constexpr const char* MORE = "Root/Content/Level/Stepper/More";
constexpr const char* LESS = "Root/Content/Level/Stepper/Less";

TEST_F(TrainingPopupsTest, TrainingProposesTheHighestLevelThatThePlanReachesAndTrainsTheSoldierThere)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    ASSERT_TRUE(In(popup, CONTENT).IsActiveSelf());

    EXPECT_EQ(popup.NewLevel(), popup.MaxLevel());
    EXPECT_GT(popup.MaxLevel(), Soldier().soldierLevel + 1);
    EXPECT_EQ(Text(popup, "Root/Content/Level/Stepper/Value/Max"), "/" + std::to_string(PLAYER_LEVEL));
    EXPECT_EQ(Text(popup, "Root/Content/Level/Stepper/Value/New"), std::to_string(popup.NewLevel()));
    EXPECT_EQ(StateOf(popup, CONFIRM), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(StateOf(popup, MORE), ButtonStateEnum::DISABLED);
    EXPECT_EQ(StateOf(popup, LESS), ButtonStateEnum::NORMAL);

    Shoot(popup, "training");

    Testing::Tap(In(popup, LESS));
    RunFrames(2);
    const int chosen = popup.NewLevel();
    EXPECT_EQ(chosen, popup.MaxLevel() - 1);
    EXPECT_EQ(StateOf(popup, MORE), ButtonStateEnum::NORMAL);

    Testing::Tap(In(popup, CONFIRM));
    ASSERT_TRUE(RunUntil([] { return !Shown<SoldierTrainingPopup>(); }));
    EXPECT_EQ(Soldier().soldierLevel, chosen);
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->soldierLevel, chosen);
}

TEST_F(TrainingPopupsTest, StepsStayBetweenTheNextLevelAndTheLastOneThePlanReaches)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    popup.LevelButtonHeld(50);
    EXPECT_EQ(popup.NewLevel(), popup.MaxLevel());
    popup.LevelButtonHeld(-50);
    EXPECT_EQ(popup.NewLevel(), Soldier().soldierLevel + 1);
    EXPECT_EQ(StateOf(popup, LESS), ButtonStateEnum::DISABLED);
}

TEST_F(TrainingPopupsTest, HoldingAStepButtonRepeatsTheStepAfterAPause)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    const int top = popup.NewLevel();
    ASSERT_GE(top - Soldier().soldierLevel, 3);
    Testing::PressAt(Testing::ScreenCenterOf(In(popup, LESS)));
    RunSeconds(0.25);
    EXPECT_EQ(popup.NewLevel(), top) << "no repeat before 0.3 s";
    RunSeconds(0.6);
    EXPECT_LT(popup.NewLevel(), top);
    Testing::ReleasePointer();
    const int afterRelease = popup.NewLevel();
    RunSeconds(1);
    EXPECT_EQ(popup.NewLevel(), afterRelease);
}

TEST_F(TrainingPopupsTest, WithoutTheMaterialsOrTheCashForOneLevelTheConfirmIsLocked)
{
    Equip(0, 500);
    SoldierTrainingPopup& poor = Open<SoldierTrainingPopup>();
    EXPECT_EQ(poor.NewLevel(), Soldier().soldierLevel + 1);
    EXPECT_EQ(StateOf(poor, CONFIRM), ButtonStateEnum::LOCK);
    poor.Close();
    ASSERT_TRUE(RunUntil([] { return !Shown<SoldierTrainingPopup>(); }));

    Equip(100000, 0);
    SoldierTrainingPopup& bare = Open<SoldierTrainingPopup>();
    EXPECT_EQ(StateOf(bare, CONFIRM), ButtonStateEnum::LOCK);
    EXPECT_TRUE(In(bare, "Root/Content/Stats/Error").IsActiveSelf());
    EXPECT_FALSE(In(bare, "Root/Content/Stats/Changes").IsActiveSelf());
    EXPECT_EQ(Text(bare, "Root/Content/Materials/Label"), "FLOATING_NOT_ENOUGH_ITEMS"_key.ToUpper());
}

TEST_F(TrainingPopupsTest, ASoldierAtThePlayersLevelReadsThatTheLevelIsReached)
{
    Equip(100000, 500, 1);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    EXPECT_EQ(Text(popup, "Root/Content/Level/Label"), "LEVEL_MAX_REACHED"_key.ToUpper());
    EXPECT_EQ(Text(popup, "Root/Content/Stats/Error"), "PLAYER_LEVEL_TOO_LOW"_key.ToUpper());
    EXPECT_FALSE(In(popup, "Root/Content/Stats/Changes").IsActiveSelf());
}

TEST_F(TrainingPopupsTest, RankUpSpendsTheTokensAndCashOfTheNextRank)
{
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    Equip(100000, 0);
    const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
    const int tokens = SoldierConfigHelper::GetNextRankTokenCost(soldiers, Soldier(), GameMode::CAMPAIGN);
    Equip(100000, 0, PLAYER_LEVEL, tokens);
    const int rank = Soldier().rank;

    SoldierRankUpPopup& popup = Open<SoldierRankUpPopup>();
    EXPECT_EQ(Text(popup, "Root/Subtitle"), "RANK " + std::to_string(rank));
    EXPECT_TRUE(In(popup, "Root/Stats/Changes").IsActiveSelf());
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::CALL_TO_ACTION);
    Shoot(popup, "rank-up");

    Testing::Tap(In(popup, "Root/Confirm"));
    ASSERT_TRUE(RunUntil([&] { return Soldier().rank == rank + 1; }));
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->rank, rank + 1);
    EXPECT_EQ(Get<PlayerProgressionModel>().GetItemQuantity(tokenId), 0);
}

TEST_F(TrainingPopupsTest, RankUpWithoutCashIsLockedAndStaysOpenOnItsTap)
{
    Equip(0, 0);
    SoldierRankUpPopup& popup = Open<SoldierRankUpPopup>();
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::LOCK);
    Testing::Tap(In(popup, "Root/Confirm"));
    RunSeconds(1);
    EXPECT_TRUE(Shown<SoldierRankUpPopup>() || GameAccessor::Popup().IsShowingPopup());
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->rank, Soldier().rank);
}

} // namespace
} // namespace Halberd
