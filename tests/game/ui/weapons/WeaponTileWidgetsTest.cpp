/*
 * Makes a weapon tile or a stat line from the game's templates and checks the texts, colours,
 * marks and events that follow from the values given to it. Each case calls Make first, and a tile
 * is then given its index by Init before SetWeaponTile fills it. The values are passed in
 * directly, so no weapon has to be chosen on a screen.
 */
#include "game/ui/weapons/WeaponTileWidgets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitCheck.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "support/game/EventProbe.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

using namespace CustomColorHelper;

/// A weapon tile and a stat line of the weapon change screen, as the game's templates make them.
class WeaponTileWidgetsTest : public SystemScreenTest
{
protected:
    // Puts the object under a canvas of its own and runs frames before handing it over, so that
    // its components have started when a case fills them. The reference stays good until the
    // object is destroyed.
    SceneObject& Make(std::string_view path)
    {
        SceneObject& canvas = SceneObject::Create("Screen");
        canvas.AddComponent<Canvas>();
        SceneObject& object = Instantiate(*Resources::Require<Template>(path), &canvas);
        RunFrames();
        return object;
    }
};

TEST_F(WeaponTileWidgetsTest, ASelectedEquippedTileAnnouncesItsTierSelectionAndStateInOrder)
{
    SceneObject& object = Make("UI/Weapons/WeaponTile");
    // Three of the five events carry the object's name in front, as in WeaponTile_0EvTier_2, so
    // the name is settled before anything is announced.
    object.SetName("WeaponTile_0");
    WeaponTileWidget& tile = object.RequireComponent<WeaponTileWidget>();
    tile.Init(0);
    const std::string name = object.Name();
    // The probe has to listen before the tile is filled, or the first events would go unheard.
    EventProbe& probe = EventProbe::Create({name + "EvTier_2", name + "EvWeaponSelected", "EvWeaponSelectedTier_2",
                                            "EvAnimWeaponDescription", name + "EvWeaponEquiped"});
    RunFrames();
    tile.SetWeaponTile("Petrel", nullptr, CraftableItemStateEnum::EQUIPED, 2, true, "16");
    // The events may be spread over several frames. The wait only counts them; their order is
    // checked by the joined text below.
    EXPECT_TRUE(RunUntil([&] { return probe.heard.size() == 5; }));
    EXPECT_EQ(probe.Take(), name + "EvTier_2 " + name +
                                "EvWeaponSelected EvWeaponSelectedTier_2 "
                                "EvAnimWeaponDescription " +
                                name + "EvWeaponEquiped");
    EXPECT_TRUE(object.Find("State")->IsActiveSelf());
    EXPECT_EQ(object.Find("Name")->RequireComponent<Text>().GetText(), "PETREL");
}

TEST_F(WeaponTileWidgetsTest, AnOwnedTileShowsNoStateMarkOnAClearBackground)
{
    WeaponTileWidget& tile = Make("UI/Weapons/WeaponTile").RequireComponent<WeaponTileWidget>();
    tile.Init(1);
    tile.SetWeaponTile("Tern", nullptr, CraftableItemStateEnum::OWNED, 1, false, "14");
    // The mark is out of sight when either the icon or its parent is switched off, so only both
    // being active would be wrong.
    EXPECT_FALSE(tile.Owner().Find("State/Icon")->IsActiveSelf() && tile.Owner().Find("State")->IsActiveSelf());
    EXPECT_EQ(tile.Owner().Find("State")->RequireComponent<Image>().GetColor(), ALPHA_ZERO);
}

// The longest Russian name of a weapon, set smaller on its one line, ends before the damage's label.
TEST_F(WeaponTileWidgetsTest, ALongNameStandsWholeAndClearOfTheDamage)
{
    // Asking for the two checks sets them to work. Without them the counts of zero below would
    // hold even for a name that runs into the label.
    Global<TextOverlapCheck>();
    Global<TextFitCheck>();
    const std::pair<const char*, const char*> names[] = {{"Буревестник", "БУРЕВЕСТНИК"},
                                                         {"Полярная звезда", "ПОЛЯРНАЯ ЗВЕЗДА"}};
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(name);
        SceneObject& object = Make("UI/Weapons/WeaponTile");
        WeaponTileWidget& tile = object.RequireComponent<WeaponTileWidget>();
        tile.Init(1);
        tile.SetWeaponTile(name, nullptr, CraftableItemStateEnum::OWNED, 1, false, "33");
        // The label takes its Russian text too, as its width decides how much room the name has.
        object.Find("Dps/Label")->RequireComponent<Text>().SetText("УВС");
        RunFrames(3);
        EXPECT_EQ(object.Find("Name")->RequireComponent<Text>().SeenText(), shown);
        EXPECT_EQ(console.Take("Text drawn over another:"), 0);
        EXPECT_EQ(console.Take("Text does not fit:"), 0);
        // The tile goes before the next one is made in the same place, or their texts would be
        // reported as drawn over each other.
        object.Destroy();
        RunFrames(1);
    }
}

TEST_F(WeaponTileWidgetsTest, AStatLineColoursItsDifferenceByWhetherLowerIsBetter)
{
    SceneObject& object = Make("UI/Weapons/WeaponStatLine");
    WeaponStatLineWidget& line = object.RequireComponent<WeaponStatLineWidget>();
    const Text& difference = object.Find("Difference")->RequireComponent<Text>();
    struct Case
    {
        const char* result;
        float difference;
        // True for values such as a reload time, where less is better: +0.1s is then red and -0.1s
        // green. When false, the colours are the other way round.
        bool reductionIsPositive;
        const char* shown;
        Color color;
    };
    for (const Case& row :
         {Case{"0.1s", 0.1f, true, "+0.1s", ALERT_RED}, Case{"-0.1s", -0.1f, true, "-0.1s", VALID_GREEN_02},
          Case{"3", 3, false, "+3", VALID_GREEN_02}, Case{"-3", -3, false, "-3", ALERT_RED}}) {
        SCOPED_TRACE(row.shown);
        line.SetStatLine("1", row.result, row.difference, "RELOAD", row.reductionIsPositive);
        EXPECT_TRUE(difference.Owner().IsActiveSelf());
        EXPECT_EQ(difference.GetText(), row.shown);
        EXPECT_EQ(difference.GetColor(), row.color);
    }
    // The number decides, not the text: "+0.3" with a difference of 0 stays hidden. The rows
    // before left the text visible, so the line has to switch it off.
    line.SetStatLine("1", "+0.3", 0, "RELOAD", false);
    EXPECT_FALSE(difference.Owner().IsActiveSelf()) << "a zero difference hides whatever its text says";
}

} // namespace
} // namespace Testing
