/*
 * Checks the mission carousel: the look of its tiles, the detailed tile that takes an opened
 * tile's place, the viewport and scroll position that go with it, and the enemies it lists. The
 * fixture fills six tiles and records clicks on open and locked ones in two separate lists. Tests
 * open a tile by tapping it or by calling the carousel, and both ways lead to the same change in
 * the row.
 */
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/campaigns/CarrouselDetailedTiles.h"
#include "game/ui/campaigns/CarrouselMissionTiles.h"
#include "game/ui/campaigns/MissionCarrouselWidget.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace CustomColorHelper;

/// The carousel of the content, on a canvas of the reference size, with six campaign missions of which the last two
/// are locked.
class MissionCarrouselTest : public GameTest
{
protected:
    MissionCarrouselTest()
    {
        UseEmptyScenes();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        // The scroll position depends on the width of the canvas, and the expected value further
        // down is worked out from this 1136.
        RectTransform::Of(canvas).SetSizeDelta({1136, 640});
        SceneObject& object =
            Instantiate(*Resources::Require<Template>("UI/Campaigns/Carrousel/MissionCarrousel"), &canvas);
        carrousel = &object.RequireComponent<MissionCarrouselWidget>();
        // Clicks on open and on locked tiles arrive through separate events, so each list shows
        // which of the two ways a tap went.
        carrousel->onTileClicked.Bind({carrousel, [this](int index) { opened.push_back(index); }});
        carrousel->onLockedTileClicked.Bind({carrousel, [this](int index) { refused.push_back(index); }});
        for (int index = 0; index < MISSIONS; ++index) {
            // Each of the first three tiles differs in one respect: tile 0 is the active one, tile
            // 1 has no objectives and tile 2 carries the warning. The values are matched by
            // position, so their order matters.
            const std::vector<MissionTileArgument> args = {index == 1 ? PVEMissionTileWidget::NO_OBJECTIVES : 3,
                                                           index == 0, Ref<Sprite>(), index == 2, false};
            // The comparison with 4 leaves tiles 0 to 3 open and locks tiles 4 and 5.
            carrousel->GetMissionTile(index).SetMissionTile(index, fmt::format("Mission {}", index + 1),
                                                            "Calder Harbour", index < 4, args);
        }
        // Lets the layout settle, since the tests read sizes and positions from it.
        RunFrames(2);
    }

    SceneObject& TileObject(int index) { return carrousel->GetMissionTile(index).Owner(); }
    SceneObject& Detailed() { return carrousel->detailedMissionTile().Owner(); }

    static constexpr int MISSIONS = 6;
    MissionCarrouselWidget* carrousel = nullptr;
    std::vector<int> opened;
    std::vector<int> refused;
};

TEST_F(MissionCarrouselTest, ATileShowsItsMissionInTheColoursOfItsState)
{
    struct Case
    {
        int index;
        Color background;
        Color text;
        bool objectives;
        bool warning;
    };
    // Tile 4 was given objectives like tile 0, yet none are expected, because a locked tile hides
    // them. Its grey text and normal background also come from the lock.
    const Case cases[] = {
        {0, TILE_ACTIVATE, CLEAR_BLUE, true, false},
        {1, TILE_RED, PUR_WHITE, false, false},
        {2, TILE_RED, PUR_WHITE, true, true},
        {4, TILE_NORMAL, DISABLE_GREY, false, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.index);
        SceneObject& tile = TileObject(expected.index);
        EXPECT_EQ(tile.RequireComponent<Image>().GetColor(), expected.background);
        EXPECT_EQ(tile.Find("Name")->RequireComponent<CustomText>().GetColor(), expected.text);
        EXPECT_EQ(tile.Find("Name")->RequireComponent<CustomText>().GetText(),
                  fmt::format("Mission {}", expected.index + 1));
        // The first child stands for the whole set of objective marks.
        EXPECT_EQ(tile.Find("Objectives")->Children().at(0)->IsActiveSelf(), expected.objectives);
        EXPECT_EQ(tile.Find("Warning")->IsActiveSelf(), expected.warning);
        EXPECT_EQ(tile.Find("Lock")->IsActiveSelf(), expected.index >= 4);
    }
}

TEST_F(MissionCarrouselTest, TheDetailedTileStandsInPlaceOfTheOpenedTileOneAtATime)
{
    // A locked tile only reports the refusal: it reaches neither the opened list nor the detailed
    // tile.
    Tap(TileObject(4));
    EXPECT_EQ(refused, std::vector<int>{4});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(carrousel->IsDetailedTileOpen());

    Tap(TileObject(2));
    RunFrames(1);
    EXPECT_EQ(carrousel->currentMissionIndex(), 2);
    EXPECT_FALSE(TileObject(2).IsActiveSelf());
    EXPECT_TRUE(Detailed().IsActiveSelf());
    // The detailed tile may stand on either side of the hidden one, so only the distance counts.
    // The hidden tile keeps its place among its siblings.
    EXPECT_EQ(std::abs(Detailed().SiblingIndex() - TileObject(2).SiblingIndex()), 1) << "beside the hidden tile";

    // Opened by a direct call with tile 2 still open. The carousel has to close that one itself,
    // and it reports this opening just as it does a tap.
    carrousel->OpenDetailedTile(3);
    RunFrames(1);
    EXPECT_TRUE(TileObject(2).IsActiveSelf()) << "the first is shown again";
    EXPECT_FALSE(TileObject(3).IsActiveSelf());
    EXPECT_EQ(opened, (std::vector<int>{2, 3}));

    Tap(*Detailed().Find("Close"));
    EXPECT_FALSE(carrousel->IsDetailedTileOpen());
    EXPECT_TRUE(TileObject(3).IsActiveSelf());
    EXPECT_FALSE(Detailed().IsActiveSelf());
}

/// The viewport lets the first or the last tile, opened, stand at the row's edge; any other leaves half a tile.
TEST_F(MissionCarrouselTest, TheViewportMakesRoomForAnOpenedTileAtEitherEnd)
{
    // Both values are half widths, which is why a full tile appears as 2 * tile in the sum below.
    const float tile = RectTransform::Of(TileObject(0)).Size().x / 2;
    const float detailed = RectTransform::Of(Detailed()).Size().x / 2;
    RectTransform& viewport = carrousel->Owner().Find("Scroll/Viewport")->RequireComponent<RectTransform>();
    // A negative left offset and a positive right one make the viewport reach half a tile past its
    // anchors on each side.
    EXPECT_EQ(viewport.OffsetMin().x, -tile);
    EXPECT_EQ(viewport.OffsetMax().x, tile);

    carrousel->OpenDetailedTile(0);
    // Only the side of the opened tile changes, here the left for tile 0, and closing it brings
    // back the half tile.
    EXPECT_EQ(viewport.OffsetMin().x, -detailed);
    EXPECT_EQ(viewport.OffsetMax().x, tile);
    carrousel->CloseDetailedTile(0);
    EXPECT_EQ(viewport.OffsetMin().x, -tile);

    // The content stands so that the opened tile's middle is the canvas's.
    carrousel->OpenDetailedTile(3);
    // Has to agree with the gap between tiles in the template's row.
    const float spacing = 16;
    const Vector2 content =
        carrousel->Owner().Find("Scroll/Viewport/Content")->RequireComponent<RectTransform>().AnchoredPosition();
    // Three whole tiles and three gaps stand before tile 3, and half the detailed tile leads to
    // its middle; half the canvas, 568, is then taken off. With half widths of 100 and 200, for
    // example, 600 + 48 + 200 - 568 gives 280, so the content moves 280 to the left.
    EXPECT_FLOAT_EQ(content.x, -(2 * 3 * tile + spacing * 3 + detailed - 1136.0f / 2));
}

TEST_F(MissionCarrouselTest, TheDetailedTileSetsTheEnemiesItHasRoomForAndNoMore)
{
    AbstractDetailedMissionTileWidget& tile = carrousel->detailedMissionTile();
    carrousel->OpenDetailedTile(0);
    // The first colour goes to the detailed tile itself and the second to its enemy tiles, as the
    // checks here and further down show.
    tile.SetDetailedTile("Low Water", "Calder Harbour", 1250, DETAILED_TILE_ACTIVATE, TILE_NORMAL, {});
    EXPECT_EQ(Detailed().Find("Power/Value")->RequireComponent<CustomText>().GetText(), "1250");
    EXPECT_EQ(Detailed().RequireComponent<Image>().GetColor(), DETAILED_TILE_ACTIVATE);

    tile.SetEnemy(1, nullptr, true, 12);
    // Enemy indices start at 0, so the count is one past the last tile. The call must be ignored,
    // which leaves enemy 1 as the only one shown.
    tile.SetEnemy(tile.EnemyTileCount(), nullptr, true, 99);
    SceneObject& enemies = *Detailed().Find("Enemies");
    int shown = 0;
    for (const Ref<SceneObject>& enemy : enemies.Children()) {
        shown += enemy->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(enemies.Find("Enemy1/Elite")->IsActiveSelf());
    EXPECT_EQ(enemies.Find("Enemy1/Level")->RequireComponent<CustomText>().GetText(), "12");
    // The enemy tile was switched on only just now, so it gets a frame before its colour is read.
    RunFrames(1);
    EXPECT_EQ(enemies.Find("Enemy1")->RequireComponent<Image>().GetColor(), TILE_NORMAL);
    tile.HideEnemy(1);
    EXPECT_FALSE(enemies.Find("Enemy1")->IsActiveSelf());
}

} // namespace
} // namespace Testing
