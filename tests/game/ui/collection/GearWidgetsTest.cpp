/*
 * Checks three widgets of the gear screens on small templates written as JSON in the fixture: a
 * history slot, a material tile and a column of stat lines. Each test instantiates its template
 * with Make, feeds the widget through its setters and reads the outcome from the child objects or
 * from the slot's list of events. The setters are called several times on the same widget, so the
 * tests also show what a later call replaces and what it leaves as it was.
 */
#include "game/ui/collection/GearWidgets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"
#include "game/ui/items/ItemTileWidget.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A history slot, a material tile on the game's item tile, and a column of three stat lines.
class GearWidgetsTest : public GameTest
{
protected:
    GearWidgetsTest()
    {
        UseEmptyScenes();
        const std::string text = R"({"$type": "Text"})";
        // One stat line, written once and put three times into the column under the names A, B and
        // C. References read as path, colon, component, so "Base:Text" is the Text on the child
        // named Base, and a path of "." is the object itself.
        const std::string line = R"({"name": "Line", "components": [{"$type": "StatUpgradeLineWidget",
            "statBase": "Base:Text", "statResult": "Result:Text", "statName": "Name:Text", "statGain": "Gain:Text"}],
            "children": [{"name": "Base", "components": [)" +
                                 text + R"(]},
                         {"name": "Result", "components": [)" +
                                 text + R"(]},
                         {"name": "Name", "components": [)" +
                                 text + R"(]},
                         {"name": "Gain", "components": [)" +
                                 text + R"(]}]})";
        // The underscored numbers in the object names matter. The material is called
        // "Material_3_x" so that its test can tell the number's part from the whole ending: a tile
        // that merely copied the name's end would finish in "_x" and not in "_3".
        AddResources({
            {"Slot.template", R"({"name": "Slot_2", "components": [{"$type": "GearSlotHistoryWidget",
                "background": "Background:Image", "border": "Border:Image", "gearIcon": "Gear:Image",
                "gearStateIcon": "State:Image", "slotName": "Name:Text", "slotStateName": "StateName:Text",
                "tileButton": ".:HB_BaseButton", "findIcon": "UI/Icons/Search", "equipIcon": "UI/Icons/Check",
                "addIcon": "UI/Icons/Plus", "lockIcon": "UI/Icons/Lock"}, {"$type": "HB_BaseButton"}],
                "children": [{"name": "Background", "components": [{"$type": "Image"}]},
                             {"name": "Border", "components": [{"$type": "Image"}]},
                             {"name": "Gear", "components": [{"$type": "Image"}]},
                             {"name": "State", "components": [{"$type": "Image"}]},
                             {"name": "Name", "components": [)" +
                                  text + R"(]},
                             {"name": "StateName", "components": [)" +
                                  text + R"(]}]})"},
            {"Material.template", R"({"name": "Material_3_x", "components": [{"$type": "RectTransform"},
                {"$type": "CanvasGroup"},
                {"$type": "CraftItemTileWidget", "stateIcon": "State:Image", "itemTileTemplate": "UI/Items/ItemTile",
                 "findIcon": "UI/Icons/Search", "equipedIcon": "UI/Icons/Check", "canvasGroup": ".:CanvasGroup"}],
                "children": [{"name": "State", "components": [{"$type": "Image"}]}]})"},
            {"Lines.template", R"({"name": "Lines", "components": [{"$type": "GearStatsChangeWidget",
                "statLines": ["A:StatUpgradeLineWidget", "B:StatUpgradeLineWidget", "C:StatUpgradeLineWidget"]}],
                "children": [)" + Rename(line, "A") +
                                   "," + Rename(line, "B") + "," + Rename(line, "C") + "]}"},
        });
    }

    // Works on its own copy, so the source line can be renamed again. The quotes belong to the
    // search, which keeps "StatUpgradeLineWidget" out of reach, and 6 is the length of the word
    // with them: "name": "Line" becomes "name": "A". Without a match, find gives npos and replace
    // throws.
    static std::string Rename(std::string line, std::string_view name)
    {
        return line.replace(line.find("\"Line\""), 6, "\"" + std::string(name) + "\"");
    }

    // Gives a fresh instance on each call, from a resource named without its extension: "Slot" is
    // the "Slot.template" added above.
    static SceneObject& Make(std::string_view name) { return Instantiate(*Resources::Load<Template>(name)); }
};

TEST_F(GearWidgetsTest, ASlotSendsTheEventsOfItsFocusAndStateInOrder)
{
    SceneObject& object = Make("Slot");
    auto& slot = object.RequireComponent<GearSlotHistoryWidget>();
    // The tile events begin with the object's own name, so it is read from the instance and not
    // assumed to equal the template's.
    const std::string name = object.Name();

    slot.SetTile(true, "VEST", "CRAFT", nullptr, CraftableItemStateEnum::CAN_CRAFT);
    // Whole vectors are compared, so the order counts and an extra event fails: focus first, then
    // what the state adds. "EvGearCraft" carries no object name.
    EXPECT_EQ(slot.EventsToFire(),
              (std::vector<std::string>{name + "EvTileFocusedBlue", name + "EvTileFocusedYellow", "EvGearCraft"}));
    EXPECT_EQ(object.Find("Border")->RequireComponent<Image>().GetColor(), CustomColorHelper::SUN_YELLOW);

    slot.SetTile(false, "VEST", "LOCKED", nullptr, CraftableItemStateEnum::LOCKED);
    // The list holds the events of the last SetTile alone; the three from the call before are
    // gone.
    EXPECT_EQ(slot.EventsToFire(), (std::vector<std::string>{name + "EvTileNotFocused", name + "EvTileLock"}));
    const Color lockedText = object.Find("StateName")->RequireComponent<Text>().GetColor();
    EXPECT_EQ(lockedText, CustomColorHelper::ALERT_RED);

    // A state without a look keeps the previous one.
    slot.SetTile(true, "VEST", "", nullptr, CraftableItemStateEnum::CAN_UPGRADE);
    EXPECT_EQ(object.Find("StateName")->RequireComponent<Text>().GetColor(), lockedText);
    // CAN_UPGRADE adds no event of its own, which leaves just the one for the focus.
    EXPECT_EQ(slot.EventsToFire(), std::vector<std::string>{name + "EvTileFocusedBlue"});

    std::vector<int> clicked;
    // The button is raised with 0 while the slot was given 2, so the 2 received can only be the
    // number from Init.
    slot.Init(2);
    slot.onClicked.Bind({&slot, [&](int number) { clicked.push_back(number); }});
    object.RequireComponent<HB_BaseButton>().onClick.Raise(0);
    EXPECT_EQ(clicked, std::vector{2});
}

TEST_F(GearWidgetsTest, AMaterialShowsItsStateOverTheItemTile)
{
    SceneObject& object = Make("Material");
    auto& material = object.RequireComponent<CraftItemTileWidget>();
    // Init comes before the first use of ItemTile(), whose name is checked next.
    material.Init(0);
    EXPECT_TRUE(material.ItemTile().Owner().Name().ends_with("_3")) << "the widget's own suffix";

    SceneObject& state = *object.Find("State");
    // The two FIND calls differ in the last flag alone: false keeps the state object hidden, true
    // shows it in blue.
    material.SetItemTile(nullptr, 3, 10, 7, ItemTileStyleEnum::QUANTITY_GOAL, CraftableItemStateEnum::FIND, false);
    EXPECT_FALSE(state.IsActiveSelf());
    EXPECT_EQ(object.Children().back().Get(), &state) << "on top of the tile";
    material.SetItemTile(nullptr, 3, 10, 7, ItemTileStyleEnum::QUANTITY_GOAL, CraftableItemStateEnum::FIND, true);
    EXPECT_TRUE(state.IsActiveSelf());
    EXPECT_EQ(state.RequireComponent<Image>().GetColor(), CustomColorHelper::ACTIVE_BLUE);

    material.SetItemTile(nullptr, 10, 10, 7, ItemTileStyleEnum::QUANTITY_GOAL, CraftableItemStateEnum::EQUIPED, false);
    EXPECT_EQ(state.RequireComponent<Image>().GetColor(), CustomColorHelper::VALID_GREEN);
    // The text's parent is tested, so the whole quantity block has to be off and not just the text
    // in it.
    EXPECT_FALSE(material.ItemTile().itemText().Owner().Parent()->IsActiveSelf()) << "no quantity on equipped gear";
}

TEST_F(GearWidgetsTest, StatLinesHideFromAnIndexToTheEnd)
{
    SceneObject& object = Make("Lines");
    auto& lines = object.RequireComponent<GearStatsChangeWidget>();
    // Reads each line's own active flag, in the order of statLines, so an index in the result is
    // the index given to the widget.
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& line : lines.statLines) {
            flags.push_back(line->Owner().IsActiveSelf());
        }
        return flags;
    };
    // The edge of the range: 3 equals the number of lines, so nothing lies from that index on and
    // nothing is hidden. With 0, the whole column goes.
    lines.HideStatLines(3);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));
    lines.HideStatLines(0);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    // Both lines are hidden at this point, and setting them has to bring them back. The gain is
    // the difference, 14 - 10 = 4, shown as "+4"; the bonus line writes its amount as it is, "+5",
    // in the Base text.
    lines.SetStatLine(0, 10, 14, "X");
    lines.SetBonusLine(1, 5, "X");
    lines.HideStatLines(2);
    EXPECT_EQ(shown(), (std::vector{true, true, false}));
    EXPECT_EQ(object.Find("A/Gain")->RequireComponent<Text>().GetText(), "+4");
    EXPECT_EQ(object.Find("B/Base")->RequireComponent<Text>().GetText(), "+5");
}

} // namespace
} // namespace Testing
