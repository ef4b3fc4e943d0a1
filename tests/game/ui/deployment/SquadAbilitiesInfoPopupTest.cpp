/*
 * Drives the squad abilities popup from the tactical step of team deployment and checks what it
 * shows for the player's squad and for the enemy waves. The fixture's constructor opens a mission,
 * adds a soldier and goes to the tactical step. A test may then move that soldier with PlaceOn,
 * and has to call Open before it reads anything through InPopup, Text or TabCount. Expected enemy
 * counts are taken from the context's own grids instead of being fixed numbers. The derived
 * fixture repeats the setup on another mission and edits a grid bonus in place to check how its
 * value is written.
 */
#include "game/ui/deployment/squad/SquadAbilitiesInfoPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/popups/PopupManager.h"
#include "game/data/deployment/SoldierSelectionData.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/deployment/info/EnemySoldierCollectionTileWidget.h"
#include "game/ui/deployment/info/EnemyTeamInfoPopup.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

namespace Halberd {
namespace {

constexpr const char* FIELD = "TeamDeployment/Root/Tactical/Field/";
/// The slot of the first line's middle row, which gives armour on the open grid.
constexpr int ARMOUR_SLOT = 1;
/// The slot of the second line's first row, which raises the skills' damage on the dug-in grid.
constexpr int SKILL_SLOT = 3;
constexpr const char* BONUS_VALUE = "Root/Soldier/Position/Bonus/Value";

/// The squad abilities popup, opened from the tactical step of a mission of two waves on the open grid.
class SquadAbilitiesInfoPopupTest : public Testing::TeamDeploymentTest
{
protected:
    // The mission is a parameter because the whole setup runs in this constructor: a derived
    // fixture can't change the mission afterwards, only pass another one in.
    explicit SquadAbilitiesInfoPopupTest(std::string_view mission = "NORMAL_01_02")
        : TeamDeploymentTest({SceneHelper::POP_UPS_SCENE_NAME})
    {
        OpenTeamDeployment(mission);
        soldierId = AddFirstListedSoldier();
        GoToTactics();
    }

    /// Moves the squad's only soldier to the slot.
    void PlaceOn(int slot)
    {
        const SelectedGrid& grid = context->selectedGridPositions;
        // The soldier's present slot is looked up, since the setup leaves the choice of it to the
        // game. With one soldier in the squad, the first filled slot is the right one.
        const auto placed = std::ranges::find_if(grid, [](const auto& point) { return point.has_value(); });
        ASSERT_NE(placed, grid.end());
        const int from = static_cast<int>(placed - grid.begin());
        // A soldier already on the wanted slot needs no command, so the move is never sent from a
        // slot to itself.
        if (from != slot) {
            GameAccessor::Dispatch(PlaceSoldierOnGridPointCommand{
                .soldierId = soldierId, .fromGridSlotIndex = from, .toGridSlotIndex = slot});
            RunFrames(3);
        }
    }

    // Taps a button of the field and waits until the abilities popup is the current one and
    // reports itself shown, then gives it two more frames. A failed wait ends only this helper,
    // not the test that called it.
    void Open(const std::string& button)
    {
        Testing::Tap(InScreen(FIELD + button));
        ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShowed(); }));
        RunFrames(2);
    }

    // Gives null while no popup is open or while the current one is of another type, which lets
    // Open use it as its waiting condition.
    static SquadAbilitiesInfoPopup* Popup()
    {
        return dynamic_cast<SquadAbilitiesInfoPopup*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    // Looks a path up below the popup's root. It needs an open abilities popup, as Popup() is not
    // checked here. A wrong path throws with its name, because a function returning a reference
    // has nothing to give back for a missing object.
    static SceneObject& InPopup(const std::string& path)
    {
        SceneObject* found = Popup()->Owner().Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    static std::string Text(const std::string& path) { return InPopup(path).RequireComponent<CustomText>().GetText(); }

    /// The tabs that show.
    static int TabCount()
    {
        int shown = 0;
        // The tabs are named from Tab1, not Tab0, so the count runs up to and including TAB_COUNT.
        for (int number = 1; number <= SquadAbilitiesInfoPopup::TAB_COUNT; ++number) {
            shown += InPopup("Root/Tabs/Tab" + std::to_string(number)).IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Counts the filled slots of one grid, which for a wave is the number of tabs it should get.
    static int Placed(const SelectedGrid& grid)
    {
        return static_cast<int>(std::ranges::count_if(grid, [](const auto& slot) { return slot.has_value(); }));
    }

    uint32_t soldierId = 0;
};

TEST_F(SquadAbilitiesInfoPopupTest, TheSquadShowsOneTabForItsSoldierAndTheBonusOfItsSlot)
{
    PlaceOn(ARMOUR_SLOT);
    Open("BlueTeamInfo");
    EXPECT_EQ(Text("Root/Title"), "ABILITIES");
    EXPECT_EQ(TabCount(), 1);
    EXPECT_FALSE(InPopup("Root/Waves").IsActiveSelf());
    ASSERT_TRUE(InPopup("Root/Soldier/Position").IsActiveSelf());
    EXPECT_TRUE(InPopup("Root/Soldier/Position/Bonus").IsActiveSelf());
    EXPECT_EQ(Text(BONUS_VALUE), "20%");
    // Slot 1 lights the cell named C4, so the cells' names don't follow the slot numbers. Checking
    // that C1 stays unlit shows that the mark is on this cell and not on a fixed one.
    EXPECT_TRUE(InPopup("Root/Soldier/Position/BlueGrid/C4/Used").IsActiveSelf());
    EXPECT_FALSE(InPopup("Root/Soldier/Position/BlueGrid/C1/Used").IsActiveSelf());
    // A soldier of the player's own shows rank and gear grade.
    EXPECT_TRUE(InPopup("Root/Soldier/Details/Gear").IsActiveSelf());
}

TEST_F(SquadAbilitiesInfoPopupTest, TheEnemySquadGoesWaveByWave)
{
    // Both page checks below rest on there being exactly two waves: "Next" has to vanish after a
    // single tap.
    ASSERT_EQ(std::ssize(*context->enemiesGridPositions), 2);
    Open("EnemyTeamInfo");
    EXPECT_EQ(Text("Root/Title"), "ENEMY SQUAD");
    ASSERT_TRUE(InPopup("Root/Waves").IsActiveSelf());
    EXPECT_EQ(Text("Root/Waves/Label"), "WAVE 01 / 02");
    EXPECT_FALSE(InPopup("Root/Waves/Previous").IsActiveSelf());
    EXPECT_EQ(TabCount(), Placed(context->enemiesGridPositions->at(0)));
    // Enemies outside PvP show neither gear grade nor rank.
    EXPECT_FALSE(InPopup("Root/Soldier/Details/Gear").IsActiveSelf());

    Testing::Tap(InPopup("Root/Waves/Next"));
    RunFrames(2);
    // The popup counts waves from 0 while its label counts from 1, so index 1 reads "WAVE 02 /
    // 02".
    EXPECT_EQ(Popup()->CurrentWave(), 1u);
    EXPECT_EQ(Text("Root/Waves/Label"), "WAVE 02 / 02");
    EXPECT_FALSE(InPopup("Root/Waves/Next").IsActiveSelf());
    EXPECT_EQ(TabCount(), Placed(context->enemiesGridPositions->at(1)));
    EXPECT_TRUE(InPopup("Root/Soldier/Position/RedGrid").IsActiveSelf());
    EXPECT_FALSE(InPopup("Root/Soldier/Position/BlueGrid").IsActiveSelf());
}

TEST_F(SquadAbilitiesInfoPopupTest, TheEnemyListHoldsEveryWaveThreeToARow)
{
    Open("EnemyTeamInfo");
    Testing::Tap(InPopup("Root/EnemyList"));
    // The list takes the abilities popup's place as the current popup. Popup() would give null
    // from here on, so the test casts to the list's own type and searches below its owner instead
    // of using InPopup.
    const auto list = [] { return dynamic_cast<EnemyTeamInfoPopup*>(GameAccessor::Popup().CurrentPopup().Get()); };
    ASSERT_TRUE(RunUntil([&] { return list() && list()->IsShowed(); }));
    RunFrames(3);
    const int enemies = Placed(context->enemiesGridPositions->at(0)) + Placed(context->enemiesGridPositions->at(1));
    ASSERT_EQ(std::ssize(list()->EnemySoldiers()), enemies);

    // The rows show the soldiers in order, and the last one only as many tiles as are left.
    std::vector<int> shownByRow;
    for (const Ref<SceneObject>& row : list()->Owner().Find("Root/List/Viewport/Content")->Children()) {
        // Children without a row component and hidden rows are skipped, so shownByRow holds just
        // the rows a player could see.
        if (const auto* tiles = row->GetComponent<SoldierCollectionRow>(); tiles && row->IsActiveSelf()) {
            shownByRow.push_back(static_cast<int>(
                std::ranges::count_if(tiles->Tiles(), [](const auto& tile) { return tile->Owner().IsActiveSelf(); })));
        }
    }
    // More than three enemies are needed for a second row to exist. With 5 enemies the rows hold 3
    // and min(2, 3) = 2 tiles; with 7 the second is full and holds 3.
    ASSERT_GT(enemies, 3);
    ASSERT_GE(std::ssize(shownByRow), 2);
    EXPECT_EQ(shownByRow[0], 3);
    EXPECT_EQ(shownByRow[1], std::min(enemies - 3, 3));
}

/// The third mission of the campaign, whose dug-in grid raises the skills' damage of the soldier on its skill slot.
class DugInSquadAbilitiesInfoPopupTest : public SquadAbilitiesInfoPopupTest
{
protected:
    DugInSquadAbilitiesInfoPopupTest() : SquadAbilitiesInfoPopupTest("NORMAL_01_03") {}

    // Finds the first bonus on the skill damage stat and returns the model's own entry, not a
    // copy, so that writing to its value changes what the popup reads at its next refresh.
    static BonusConfig& SkillBonus()
    {
        for (auto& [id, bonus] : Get<GridsConfigModel>().idToBonus) {
            if (bonus.stat == "BS_SKILL_DMG") {
                return bonus;
            }
        }
        throw std::runtime_error("no bonus raises the skills' damage");
    }
};

TEST_F(DugInSquadAbilitiesInfoPopupTest, ASlotsBonusShowsUpToSevenDigitsWithTheCulturesPointAndFitsItsBox)
{
    // Confirms the configured value before the cases overwrite it.
    ASSERT_FLOAT_EQ(SkillBonus().value, 0.15f);
    PlaceOn(SKILL_SLOT);
    Open("BlueTeamInfo");
    ASSERT_TRUE(InPopup("Root/Soldier/Position/Bonus").IsActiveSelf());

    struct Case
    {
        float value;
        const CultureInfoEx& culture;
        const char* shown;
    };
    // 0.15 times 100 is 15.000001 as a float.
    const Case cases[] = {
        {0.15f, CultureHelper::EN_US, "15%"},     {0.15f, CultureHelper::FR_FR, "15%"},
        {0.125f, CultureHelper::EN_US, "12.5%"},  {0.125f, CultureHelper::FR_FR, "12,5%"},
        {0.0725f, CultureHelper::DE_DE, "7,25%"}, {1.0f / 3, CultureHelper::RU_RU, "33,33334%"},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.shown);
        SkillBonus().value = shown.value;
        Get<LocalizationModel>().SetCulture(shown.culture);
        // The popup is already open when the value and the culture change, so it is told to read
        // them again.
        Popup()->Refresh();
        RunFrames(2);
        EXPECT_EQ(Text(BONUS_VALUE), shown.shown);
        CustomText& value = InPopup(BONUS_VALUE).RequireComponent<CustomText>();
        // The right text alone isn't enough: the layout must also report no fault, which matters
        // most for the longest value, "33,33334%".
        EXPECT_EQ(value.GetLayout().GetFault(), TextLayout::Fault::NONE);
    }
}

} // namespace
} // namespace Halberd
