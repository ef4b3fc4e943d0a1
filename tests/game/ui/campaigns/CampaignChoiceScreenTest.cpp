#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/campaigns/CampaignTileWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

constexpr const char* SCREEN = "CampaignChoiceScreen";
constexpr const char* TILES = "CampaignChoiceScreen/Root/Tiles";

SceneObject& Object(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

/// The tiles in their order, whatever their unique names.
std::vector<CampaignTileWidget*> Tiles()
{
    std::vector<CampaignTileWidget*> tiles;
    for (const Ref<SceneObject>& child : Object(TILES).Children()) {
        if (child->IsActiveInHierarchy()) {
            tiles.push_back(&child->RequireComponent<CampaignTileWidget>());
        }
    }
    return tiles;
}

std::string TextOf(const CampaignTileWidget& tile, std::string_view path)
{
    return tile.Owner().Find(path)->RequireComponent<CustomText>().GetText();
}

/// Opens the campaign choice over a served or a drawing game, for a player who has reached the first level.
template <class Game>
class CampaignChoiceTest : public Game
{
protected:
    void Enter()
    {
        Game::template Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
        Game::States().template ChangeState<PVECampaignChoiceState>();
        ASSERT_TRUE(Game::RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        Game::RunSeconds(0.5);
    }
};

class CampaignChoiceScreen : public CampaignChoiceTest<ServedGameTest>
{
protected:
    CampaignChoiceScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
    }
};

TEST_F(CampaignChoiceScreen, ShowsEachVisibleCampaignOpenOrWithTheLevelThatOpensIt)
{
    // A campaign's texts are found by its id in capitals, however the configuration writes it.
    const auto normal = static_cast<uint32_t>(UnlockableType::NORMAL);
    Get<CampaignsConfigModel>().campaignsById.At(normal)->id = "normal";
    // Whole percent, rounded down, and exact where a float product would fall just short.
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.allCampaignCompletedCpt.Set(normal, 53);
    progression.allCampaignTotalCpt.Set(normal, 100);
    Enter();
    const std::vector<CampaignTileWidget*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);

    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    EXPECT_EQ(tiles[0]->Id(), normal);
    EXPECT_EQ(tiles[0]->TileState(), CampaignTileStateEnum::AVAILABLE);
    EXPECT_EQ(TextOf(*tiles[0], "Band/Title"), "THE REACH");
    EXPECT_EQ(TextOf(*tiles[0], "Enter/Text"), "ENTER");
    EXPECT_EQ(TextOf(*tiles[0], "Progression/Value"), "53%");
    EXPECT_EQ(tiles[0]->Owner().RequireComponent<TutorialElementView>().key(), fmt::format("campaign_{}", normal));

    const CampaignConfig& hard = *campaigns.campaignsById.At(tiles[1]->Id());
    const int level = Get<UnlockablesConfigModel>().unlockablesByType.At(hard.AsUnlockable())->value;
    EXPECT_EQ(tiles[1]->TileState(), CampaignTileStateEnum::LOCKED);
    EXPECT_EQ(TextOf(*tiles[1], "Requirement/Text"), fmt::format("REQUIRES LEVEL {}", level));
    EXPECT_TRUE(tiles[1]->Owner().Find("Lock")->IsActiveInHierarchy());
}

/// A closed campaign's artwork greys under the gradient; an open one keeps its colours. Each tile makes its own info
/// button, named after the tile.
TEST_F(CampaignChoiceScreen, AClosedCampaignsArtworkIsDesaturatedAndEachTileHasItsOwnInfoButton)
{
    Enter();
    const std::vector<CampaignTileWidget*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    const Image& open = tiles[0]->Owner().Find("Art")->RequireComponent<Image>();
    const Image& closed = tiles[1]->Owner().Find("Art")->RequireComponent<Image>();
    EXPECT_EQ(open.OwnMaterial(), nullptr);
    ASSERT_NE(closed.OwnMaterial(), nullptr);
    EXPECT_EQ(closed.OwnMaterial()->GetColor("_GradientColor"),
              Color::FromHtml(CampaignTileWidget::GRADIENT_TOP_COLOR));

    for (const CampaignTileWidget* tile : tiles) {
        const std::vector<Ref<SceneObject>>& buttons = tile->Owner().Find("InfoParent")->Children();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->Name(), fmt::format("Info_{}", tile->Owner().InstanceId()));
        EXPECT_FALSE(buttons[0]->IsActiveSelf()) << "the campaigns have nothing to tell of";
    }
}

/// How far the row of tiles stands in from the left and the right of the screen's room.
std::pair<float, float> RowInsets()
{
    const auto& view = Object("CampaignChoiceScreen/Root").RequireComponent<RectTransform>();
    const auto& row = Object(TILES).RequireComponent<RectTransform>();
    const float left = view.GetTransform().InverseTransformPoint(row.GetTransform().Position()).x +
                       row.LocalRect().Min().x - view.LocalRect().Min().x;
    return {left, view.LocalRect().Size().x - left - row.LocalRect().Size().x};
}

TEST_F(CampaignChoiceScreen, TheRowStandsInTheMiddleUntilItIsLongerThanTheScreenAndThenOpensAtItsFirstTile)
{
    Enter();
    ASSERT_EQ(Tiles().size(), 2u);
    const auto [left, right] = RowInsets();
    EXPECT_GT(left, 100);
    EXPECT_NEAR(left, right, 1);

    // Open copies of the first campaign, under ids of their own, until the row is longer than the screen.
    States().ChangeState<HUBState>();
    RunSeconds(0.5);
    CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    const CampaignConfig& first = *campaigns.campaignsById.begin()->value;
    for (uint32_t id = 9001; id < 9005; ++id) {
        const auto copy = New<CampaignConfig>(first);
        copy->crcId = id;
        campaigns.campaignsById.Set(id, copy);
        Get<PlayerProgressionModel>().AddPlayerUnlockables({copy->AsUnlockable()});
    }
    Enter();
    ASSERT_EQ(Tiles().size(), 6u);
    const auto [longLeft, longRight] = RowInsets();
    EXPECT_NEAR(longLeft, 0, 1);
    EXPECT_LT(longRight, -100);
}

TEST_F(CampaignChoiceScreen, ATabletsHeightGoesToLargerTilesThatStillStandInTheMiddle)
{
    // The share of the screen's height that a tile takes, at a wide phone's shape and at a tablet's.
    const auto tileShare = [&](Vector2Int size) {
        Global<Screen>().SetNativeSize(size);
        Enter();
        const Rect tile = Tiles().front()->Owner().RequireComponent<RectTransform>().ScreenBounds(nullptr);
        return tile.height / static_cast<float>(size.y);
    };
    const float wide = tileShare({1920, 1080});
    const float tablet = tileShare({2048, 1536});
    EXPECT_GT(tablet, 0.85f * wide);
    const auto [left, right] = RowInsets();
    EXPECT_GT(left, 0);
    EXPECT_NEAR(left, right, 1);
}

TEST_F(CampaignChoiceScreen, ATileLeadsToTheCampaignsMissions)
{
    Enter();
    // The tap area is named after its tile.
    const CampaignTileWidget& tile = *Tiles()[0];
    Tap(*tile.Owner().Find(tile.Owner().Name() + "_Mask"));
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }));
    EXPECT_EQ(Get<PlayerSessionModel>().CurrentPveCampaignConfig()->crcId,
              static_cast<uint32_t>(UnlockableType::NORMAL));
    EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("MissionChoiceScreen") != nullptr; }));
}

TEST_F(CampaignChoiceScreen, ATileWearsItsCampaignsBorderEffectOnceHoweverOftenItIsFilled)
{
    Enter();
    CampaignTileWidget& tile = *Tiles()[0];
    ASSERT_TRUE(tile.Border());
    EXPECT_EQ(tile.Border()->Children().size(), 1u);
    EXPECT_FALSE(tile.Owner().Find("Border")->IsActiveInHierarchy());

    // Filled again, as on the next visit: the old effect goes and the new one takes its place.
    const CampaignConfig& campaign = *Get<CampaignsConfigModel>().campaignsById.At(tile.Id());
    tile.SetCommons(tile.Id(), "T", "S", nullptr, campaign.tileBorderColor,
                    GameAccessor::Assets().Load<BorderAnimationStruct>(campaign.tileBorderFX), nullptr, "", "", "",
                    GameMode::CAMPAIGN);
    RunFrames(2);
    EXPECT_EQ(tile.Border()->Children().size(), 1u);

    tile.SetCommons(tile.Id(), "T", "S", nullptr, campaign.tileBorderColor, nullptr, nullptr, "", "", "",
                    GameMode::CAMPAIGN);
    RunFrames(2);
    EXPECT_EQ(tile.Border()->Children().size(), 0u);
}

/// Without a server, to be looked at.
class CampaignChoiceScreenLook : public CampaignChoiceTest<SystemScreenTest>
{
};

TEST_F(CampaignChoiceScreenLook, Shots)
{
    ASSERT_TRUE(LoadConfiguration());
    Enter();
    Shoot("campaign-choice");
}

} // namespace
} // namespace Testing
