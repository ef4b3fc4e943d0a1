#include "base/object/FunctionRef.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/ui/deployment/TacticalThreatArrowWidget.h"
#include "server/players/Player.h"
#include "support/game/TeamDeploymentTest.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Halberd {
namespace {

constexpr const char* FIELD = "TeamDeployment/Root/Tactical/Field/";

/// A wide phone's, a long phone's and a tablet's.
const std::vector<Vector2Int> SHAPES = {{1920, 1080}, {2532, 1170}, {2048, 1536}};
const Vector2Int TABLET = {2048, 1536};

/// The tactical step's field at every shape of screen, on the real scene: the grids' rows with their arrows, the order
/// slots and the way through the opponents or the waves each stand in a room of their own.
class TacticalFieldShapesTest : public Testing::TeamDeploymentTest
{
protected:
    /// An arrow shows whenever its row aims at something, tilted towards the row it aims at: each is shown tilted
    /// towards the farthest row, where it takes the most room.
    static void ShowEveryArrowAtItsWidest()
    {
        for (const char* grid : {"Blue", "Red"}) {
            for (int row = 0; row < 3; ++row) {
                auto& arrow =
                    InScreen(fmt::format("{}{}/Row{}", FIELD, grid, row)).RequireComponent<TacticalThreatArrowWidget>();
                arrow.SetVisible(true);
                arrow.SetTargetRow(row == 0 ? 2 : 0);
            }
        }
    }

    static Rect OnScreen(const std::string& path)
    {
        SceneObject& object = InScreen(FIELD + path);
        return object.RequireComponent<RectTransform>().ScreenBounds(
            object.GetComponentInParent<Canvas>()->EventCamera());
    }

    /// Every cell of both grids and the arrow of each of their rows.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const char* grid : {"Blue", "Red"}) {
            for (int cell = 1; cell <= 9; ++cell) {
                rows.push_back(fmt::format("{}/Cells/C{}", grid, cell));
            }
            for (int row = 0; row < 3; ++row) {
                rows.push_back(fmt::format("{}/Row{}", grid, row));
            }
        }
        return rows;
    }

    /// Lays the field out at the screen's size, in the culture.
    void LayOut(Vector2Int size, const CultureInfoEx& culture)
    {
        Global<Screen>().SetNativeSize(size);
        UseSampleTexts(culture);
        RunSeconds(0.5);
    }

    /// Each of `parts` and each of `others` stand apart, as drawn on the screen.
    static void ExpectApart(const std::vector<std::string>& parts, const std::vector<std::string>& others)
    {
        for (const std::string& part : parts) {
            for (const std::string& other : others) {
                EXPECT_FALSE(OnScreen(part).Overlaps(OnScreen(other))) << part << " stands over " << other;
            }
        }
    }

    /// Lays the field out at every shape in English, and at a tablet's in every language, and runs the check on each.
    void AtEveryShape(FunctionRef<void()> check)
    {
        ShowEveryArrowAtItsWidest();
        const auto layOutAndCheck = [&](Vector2Int size, const CultureInfoEx& culture) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", size.x, size.y, culture.name));
            LayOut(size, culture);
            ASSERT_GT(OnScreen("Blue/Row2").width, 0) << "the arrows are hidden";
            check();
        };
        for (const Vector2Int& size : SHAPES) {
            layOutAndCheck(size, CultureHelper::EN_US);
        }
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            layOutAndCheck(TABLET, culture);
        }
    }

    /// The way through the opponents or the waves, the order slots and the rows stand apart.
    static void ExpectEachInItsRoom(const std::vector<std::string>& way)
    {
        const std::vector<std::string> orders = {"Orders/Slots/Order1", "Orders/Slots/Order2"};
        ExpectApart(way, Rows());
        ExpectApart(way, orders);
        ExpectApart(orders, Rows());
    }
};

TEST_F(TacticalFieldShapesTest, TheNextOpponentButtonStandsClearOfEveryRowAndTheOpponentsBonusesOfThePowers)
{
    Arrange([](GameServer::Player& player) { player.record.playerLevel = 7; });
    // The season's arena, as the arena's hub fetches it.
    ASSERT_EQ(Pull(Ref<PvpModel>(&Get<PvpModel>())), NO_CODE);
    // As the arena's hub sends the player on.
    GameAccessor::Dispatch(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::PVP, 0)});
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP});
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
    RunFrames(4);
    context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context);
    AddFirstListedSoldier();
    GoToTactics();
    ASSERT_TRUE(RunUntil([] { return InScreen(std::string(FIELD) + "Opponent").IsActiveInHierarchy(); }));
    ASSERT_TRUE(InScreen(std::string(FIELD) + "Cycle/Next").IsActiveInHierarchy());

    // The opponent's bonuses stand beside the powers, as far as the four that a squad of five can earn.
    std::vector<std::string> bonuses;
    for (int bonus = 1; bonus <= 4; ++bonus) {
        SceneObject& shown = InScreen(fmt::format("{}EnemyBonuses/Bonus{}", FIELD, bonus));
        shown.SetActive(true);
        bonuses.push_back(fmt::format("EnemyBonuses/Bonus{}", bonus));
    }
    InScreen(std::string(FIELD) + "EnemyBonuses/Separator").SetActive(true);
    bonuses.emplace_back("EnemyBonuses/Separator");

    AtEveryShape([&] {
        ExpectEachInItsRoom({"Cycle/Next", "Cycle/Markers"});
        ExpectApart(bonuses, {"Powers/Blue", "Powers/Red", "Opponent"});
    });
}

TEST_F(TacticalFieldShapesTest, TheWaveSelectorStandsClearOfEveryRowAndOfTheOrderSlots)
{
    OpenTeamDeployment("NORMAL_01_02");
    AddFirstListedSoldier();
    GoToTactics();
    ASSERT_TRUE(InScreen(std::string(FIELD) + "Waves").IsActiveInHierarchy());

    AtEveryShape([] { ExpectEachInItsRoom({"Waves"}); });
}

} // namespace
} // namespace Halberd
