/*
 * Drives the team deployment screen with simulated taps, drags and holds, then compares what its
 * widgets show with the data in the deployment context. The fixture's helpers turn scene paths,
 * slot numbers and portrait indexes into widgets, so a test reads the picture on one side and
 * `context` on the other. The screen has to be opened with `OpenTeamDeployment` before a helper
 * looks into it, and frames have to run after an input before its result is read. Screenshots and
 * name checks go through shared helpers that change the global screen size. A second fixture runs
 * the name check with the notch simulated.
 */
#include "base/containers/Lists.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/safe-area/SafeAreaModel.h"
#include "game/ui/deployment/ClickablePortraitWidget.h"
#include "game/ui/deployment/GatingTypeWidget.h"
#include "game/ui/deployment/PickSoldierSelectedWidget.h"
#include "game/ui/deployment/SoldierTilesWidget.h"
#include "game/ui/deployment/TacticalDeployGridWidget.h"
#include "game/ui/deployment/TacticalSlotWidget.h"
#include "game/wiring/extensions/NotchDetectionContextExtension.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

namespace Halberd {
namespace {

constexpr const char* PICK_TEAM = "TeamDeployment/Root/PickTeam";

/// The pick-team screen of the first campaign mission, drawn from the real scene and driven by taps.
class PickTeamScreenTest : public Testing::TeamDeploymentTest
{
protected:
    // An empty path gives the pick-team panel itself, which the tests use to ask whether that step
    // is on show. The tactical step is a sibling of this panel under `Root`, so it is reached
    // through `InScreen` with its full path instead.
    SceneObject& Find(const std::string& path) const
    {
        return InScreen(path.empty() ? PICK_TEAM : std::string(PICK_TEAM) + "/" + path);
    }

    // Places are numbered from 1 to 5 as in the scene, while `SlotSoldiers` is indexed from 0: the
    // soldier at index 2 of that list stands in `Slot(3)`.
    PickSoldierSelectedWidget& Slot(int number) const
    {
        return Find("Squad/Slots/Slot" + std::to_string(number)).RequireComponent<PickSoldierSelectedWidget>();
    }

    /// The list's tiles, in the order of the hierarchy, which the recycling changes.
    std::vector<ClickablePortraitWidget*> Tiles() const
    {
        std::vector<ClickablePortraitWidget*> tiles;
        for (const Ref<SceneObject>& cell : Find("Collection/Body/List/Viewport/Content/Cells").Children()) {
            // Cells without a portrait widget are skipped, so a position in the result need not be
            // the cell's position among its siblings.
            if (auto* tile = cell->GetComponent<ClickablePortraitWidget>()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    /// The tile that shows the list's portrait of this index.
    ClickablePortraitWidget& Portrait(int index) const
    {
        // The index is turned into a soldier id first, because tile order says nothing about
        // portrait order. `at` throws when the index is past the end, so a list that is too short
        // fails the test here.
        const uint32_t soldierId = context->soldierSelectionData->portraitData.at(index).progression->soldierId;
        for (ClickablePortraitWidget* tile : Tiles()) {
            // An id held by a hidden tile does not count: a tap on it would not reach what the
            // player sees.
            if (tile->SoldierId() == soldierId && tile->Owner().IsActiveInHierarchy()) {
                return *tile;
            }
        }
        throw std::runtime_error("no tile shows soldier " + std::to_string(soldierId));
    }

    // Matches as `Portrait` does, but answers false where that one throws, so a test can assert
    // that a soldier is gone from the list.
    bool IsListed(uint32_t soldierId) const
    {
        return std::ranges::any_of(Tiles(), [&](ClickablePortraitWidget* tile) {
            return tile->SoldierId() == soldierId && tile->Owner().IsActiveInHierarchy();
        });
    }

    // Read from the widgets, not from the context. An empty place gives 0, and the result has five
    // entries whatever the size of the team.
    std::vector<uint32_t> SlotSoldiers() const
    {
        std::vector<uint32_t> soldiers;
        for (int number = 1; number <= 5; ++number) {
            soldiers.push_back(Slot(number).SoldierID());
        }
        return soldiers;
    }

    // Pads the team with zeros to the five places, so that it compares directly with
    // `SlotSoldiers`: a team of 7 and 9 gives {7, 9, 0, 0, 0}. Equality therefore also proves that
    // the team fills the places in order from the first, with no gap.
    std::vector<uint32_t> TeamIds() const
    {
        std::vector<uint32_t> ids = context->soldierTeamData.SoldierIds();
        ids.resize(5, 0);
        return ids;
    }

    /// A slot of the player's grid on the tactical step, by its index.
    TacticalSlotWidget& GridSlot(int index) const
    {
        SceneObject& field = InScreen("TeamDeployment/Root/Tactical/Field/Blue/Cells");
        for (const Ref<SceneObject>& cell : field.Children()) {
            auto* slot = cell->GetComponent<TacticalSlotWidget>();
            // The widget's own index decides, not its position among the children; cells without a
            // slot widget are passed over.
            if (slot && slot->GridSlotIndex() == index) {
                return *slot;
            }
        }
        throw std::runtime_error("no grid slot " + std::to_string(index));
    }

    /// Draws the screen at 16:9 and at 20:9 into build/<preset>/screens/; no text on it may be a raw key.
    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        // The last size stays in force after the loop, so a test that goes on after a screenshot
        // does so at 1600x720. Screen positions measured before the call are out of date after it.
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            // Gives the interface time to follow the new size before the picture is taken.
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            SceneObject& root = InScreen("TeamDeployment/Root");
            // Searches from the common root, so the texts of whichever step is active are checked.
            // An underscore is the mark of a raw key here, which means that a genuine text holding
            // one would fail as well.
            for (CustomText* text : root.GetComponentsInChildren<CustomText>()) {
                if (text->Owner().IsActiveInHierarchy()) {
                    EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
                }
            }
        }
    }

    /// The squad of five real soldiers in every language and at each shape, the screen opened at that shape as a phone
    /// opens it: each card's names whole, the surnames at one size that reads on a phone, and the given names over
    /// them never larger.
    void ExpectTheSquadsNamesToReadAtOneSize(const std::vector<Vector2Int>& shapes)
    {
        // The result is dropped, as the call is made for its effect:
        // `ExpectTheNamesToReadAtOneSize` counts this check's messages in the console.
        Global<TextOverlapCheck>();
        const Vector2Int before = Global<Screen>().NativeSize();
        std::vector<uint32_t> squad;
        for (const Vector2Int& shape : shapes) {
            SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
            Global<Screen>().SetNativeSize(shape);
            States().ChangeState<HUBState>();
            // Waiting until the scene is gone makes the next call open it afresh at the shape just
            // set. Otherwise the second shape would only resize a screen that was laid out for the
            // first.
            ASSERT_TRUE(RunUntil([] { return !Global<Scenes>().Find(SCREEN); }));
            OpenTeamDeployment();
            for (const PortraitData& portrait : context->soldierSelectionData->portraitData) {
                // Filled on the first shape only. Later shapes find five ids already and keep
                // them, so the same soldiers are measured throughout.
                if (Count(squad) < 5) {
                    squad.push_back(portrait.progression->soldierId);
                }
            }
            ASSERT_EQ(Count(squad), 5);
            for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
                SCOPED_TRACE(culture.name);
                UseSampleTexts(culture);
                // The squad takes its names in the language shown as its soldiers join it.
                for (const uint32_t soldierId : context->soldierTeamData.SoldierIds()) {
                    GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = soldierId});
                }
                for (const uint32_t soldierId : squad) {
                    GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = soldierId});
                }
                // The places need a few frames to take the new team and lay out its names before
                // any size is read.
                RunFrames(4);
                // These two checks guard the measurement: with fewer than five soldiers, or places
                // that lag behind the team, the name sizes would be those of empty or outdated
                // cards.
                ASSERT_EQ(SlotSoldiers(), TeamIds());
                ASSERT_EQ(context->soldierTeamData.Count(), 5);
                ExpectTheNamesToReadAtOneSize();
            }
        }
        // The screen is global and outlives this helper, so the size found at the start is put
        // back.
        Global<Screen>().SetNativeSize(before);
    }

    // The surname on the first place sets the size that the others must match. With sizes 16, 16,
    // 14, 16, 16 only the third place fails; if the first is the odd one, the other four fail
    // instead. Call it once the five places are filled and laid out.
    void ExpectTheNamesToReadAtOneSize()
    {
        const int shared = Slot(1).Owner().Find("Name")->RequireComponent<Text>().GetLayout().FontSize();
        EXPECT_GE(shared, 13);
        for (int number = 1; number <= 5; ++number) {
            Text& name = Slot(number).Owner().Find("Name")->RequireComponent<Text>();
            Text& firstName = Slot(number).Owner().Find("FirstName")->RequireComponent<Text>();
            EXPECT_EQ(name.GetLayout().FontSize(), shared) << name.SeenText();
            EXPECT_LE(firstName.GetLayout().FontSize(), shared) << firstName.SeenText();
            for (Text* text : {&name, &firstName}) {
                // Equal sizes are not enough: a name could have the shared size and still be cut
                // or overflow, which the layout reports as a fault.
                EXPECT_EQ(text->GetLayout().GetFault(), TextLayout::Fault::NONE) << text->SeenText();
            }
        }
        // A name can fit its own box and still lie over a neighbour's, which its layout alone
        // cannot tell.
        EXPECT_EQ(console.Take("Text drawn over another:"), 0);
    }
};

/// Starts the game with its simulated notch, which insets the interface on every side as a notched phone's does.
struct SimulatedNotch
{
    SimulatedNotch() { NotchDetectionContextExtension::IS_NOTCH_SIMULATION_ENABLED = true; }
    // The flag is static and would otherwise carry over into later tests of the same process. As
    // the first base of the notched fixture, this one is destroyed last, so the flag stays up
    // until the screen fixture is gone.
    ~SimulatedNotch() { NotchDetectionContextExtension::IS_NOTCH_SIMULATION_ENABLED = false; }
};

/// The screen on a phone with a notch: the notch is set before the game's context is made.
class NotchedPickTeamScreenTest : private SimulatedNotch, public PickTeamScreenTest
{
};

TEST_F(PickTeamScreenTest, TappingASoldierAddsItAndTappingItsPlaceTakesItOut)
{
    OpenTeamDeployment();
    ASSERT_TRUE(context->soldierSelectionData);
    ASSERT_FALSE(context->soldierSelectionData->portraitData.empty());
    const int teamBefore = context->soldierTeamData.Count();
    EXPECT_EQ(SlotSoldiers(), TeamIds());

    const std::vector<PortraitData>& portraits = context->soldierSelectionData->portraitData;
    // Takes the first portrait whose `couldFitHardGating` is false. That is the value this test
    // expects of a soldier who can be picked, though the name may read the other way.
    const auto pickable = std::ranges::find(portraits, false, &PortraitData::couldFitHardGating);
    ASSERT_NE(pickable, portraits.end());
    // Copied out before the tap, since picking may change the list that `pickable` and `portraits`
    // refer to.
    const uint32_t picked = pickable->progression->soldierId;
    // Every portrait has its tile, and the others are empty.
    EXPECT_EQ(std::ranges::count_if(Tiles(), [](auto* tile) { return tile->SoldierId() != 0; }), Count(portraits));
    Testing::Tap(Portrait(static_cast<int>(pickable - portraits.begin())).Owner());
    RunFrames(3);
    ASSERT_EQ(context->soldierTeamData.Count(), teamBefore + 1);
    EXPECT_TRUE(context->soldierTeamData.HasSoldier(picked));
    EXPECT_EQ(SlotSoldiers(), TeamIds());
    // The list no longer offers a soldier of the team.
    EXPECT_FALSE(IsListed(picked));

    const std::vector<uint32_t> slots = SlotSoldiers();
    // The soldier is known to be there, because the team has it and the places equal the team.
    // With places {4, 8, 0, 0, 0} and 8 picked, the index is 1 and the tap below goes to
    // `Slot(2)`.
    const int placeOfPicked = static_cast<int>(std::ranges::find(slots, picked) - slots.begin());
    Testing::Tap(Slot(placeOfPicked + 1).Owner());
    RunFrames(3);
    EXPECT_FALSE(context->soldierTeamData.HasSoldier(picked));
    EXPECT_EQ(context->soldierTeamData.Count(), teamBefore);
    EXPECT_EQ(SlotSoldiers(), TeamIds());
    EXPECT_TRUE(IsListed(picked));
}

TEST_F(PickTeamScreenTest, TheScreenShowsTheSquadAndTheCollectionAtBothShapes)
{
    OpenTeamDeployment();
    for (int index = 0; index < 3; ++index) {
        // Index 0 names a new soldier on each pass, because the one just picked has left the list.
        Testing::Tap(Portrait(0).Owner());
        RunFrames(3);
    }
    // At least three, not exactly three, because the team may already hold soldiers when the
    // screen opens.
    ASSERT_GE(context->soldierTeamData.Count(), 3);
    Shoot("pick-team");
}

TEST_F(PickTeamScreenTest, EachPlaceShowsItsSoldiersGearGradeInRomanNumerals)
{
    OpenTeamDeployment();
    for (int index = 0; index < 2; ++index) {
        Testing::Tap(Portrait(0).Owner());
        RunFrames(3);
    }
    const std::vector<Ref<SoldierTeamElement>>& team = context->soldierTeamData.SoldierElements();
    ASSERT_GE(Count(team), 2);
    // Levels count from 0 and grades from I, so 0 reads "I" and 9 reads "X". The values are
    // written straight into the data with no command to announce them, hence the refresh by hand
    // below.
    team[0]->progression->gearLevel = 0;
    team[1]->progression->gearLevel = 9;
    Find("Squad/Slots").RequireComponent<SoldierTilesWidget>().Refresh(*context);
    EXPECT_EQ(Find("Squad/Slots/Slot1/Details/Grade").RequireComponent<Text>().GetText(), "I");
    EXPECT_EQ(Find("Squad/Slots/Slot2/Details/Grade").RequireComponent<Text>().GetText(), "X");
}

/// One Japanese surname of eight kana, "リンドクヴィスト", set every card's names at 9 where the same soldiers read at
/// 13 to 22 in the other languages; it takes a second line between two kana where one line would read smaller.
TEST_F(PickTeamScreenTest, TheSquadsNamesReadAtOneSizeOnAPhoneInEveryLanguage)
{
    // Two sizes of 16:9 and one of 4:3 between them, so both the shape and the number of pixels
    // vary.
    ExpectTheSquadsNamesToReadAtOneSize({{1920, 1080}, {2048, 1536}, {1280, 720}});
}

TEST_F(NotchedPickTeamScreenTest, TheSquadsNamesReadAtOneSizeOnANotchedPhoneInEveryLanguage)
{
    // Proves that the simulated notch took effect. Without this the test could pass on an ordinary
    // layout and say nothing about notched phones.
    ASSERT_NE(Cast<SimulatedNotchSafeAreaModel>(&Get<SafeAreaModel>()), nullptr);
    ExpectTheSquadsNamesToReadAtOneSize({{2532, 1170}, {1280, 720}});
}

/// The visible texts under an object, in the order of the hierarchy.
std::vector<std::string> ShownTexts(SceneObject& root)
{
    std::vector<std::string> texts;
    // Starts at the children, so a text on the root itself is not listed.
    for (const Ref<SceneObject>& child : root.Children()) {
        auto* text = child->GetComponent<CustomText>();
        if (child->IsActiveInHierarchy() && text) {
            texts.push_back(text->GetText());
        }
        for (auto* inner : child->GetComponentsInChildren<CustomText>()) {
            // The child's own text was added above; this keeps it from being listed twice if the
            // search returns the child's component too.
            if (inner != text && inner->Owner().IsActiveInHierarchy()) {
                texts.push_back(inner->GetText());
            }
        }
    }
    return texts;
}

TEST_F(PickTeamScreenTest, TheGatingPanelShowsTheMissionsRulesGroupedByKind)
{
    OpenTeamDeployment();
    // The first mission has no rule, so the panel stays away.
    SceneObject& panel = Find("Collection/Body/Gatings");
    EXPECT_FALSE(panel.IsActiveSelf());

    panel.SetActive(true);
    GatingTypeWidget& gatings = panel.RequireComponent<GatingTypeWidget>();
    gatings.ClearGatings();
    EXPECT_EQ(ShownTexts(Find("Collection/Body/Gatings/Lines")), std::vector<std::string>{"No rule"});
    // The two factions are added with a role between them on purpose: the second must join the
    // first under one "FACTION" heading, not open another. The role has no bonus, so no percentage
    // follows its name.
    gatings.AddGating("Faction", "Wardens", nullptr, false, 15);
    gatings.AddGating("Role", "Sniper", nullptr, true, std::nullopt);
    gatings.AddGating("Faction", "Cinders", nullptr, false, 12.5f);
    RunFrames(1);
    const std::vector<std::string> expected = {"FACTION", "Wardens", "15%", "Cinders", "12.5%", "ROLE", "Sniper"};
    EXPECT_EQ(ShownTexts(Find("Collection/Body/Gatings/Lines")), expected);
    // The rules take the bottom of the collection, which gives them the room.
    Shoot("pick-team-gatings");

    Get<LocalizationModel>().SetCulture(CultureHelper::FR_FR);
    gatings.ClearGatings();
    // The rule is added again after the change of language, so its number is written the French
    // way: 12.5 becomes "12,5%". The heading stays as it was, since the kind is passed in as plain
    // text.
    gatings.AddGating("Faction", "Cinders", nullptr, false, 12.5f);
    RunFrames(1);
    EXPECT_EQ(ShownTexts(Find("Collection/Body/Gatings/Lines")),
              (std::vector<std::string>{"FACTION", "Cinders", "12,5%"}));
}

TEST_F(PickTeamScreenTest, ASoldierWhoEarnsASoftRuleShowsEverySoftRuleOnItsPlace)
{
    OpenTeamDeployment();
    for (int index = 0; index < 2; ++index) {
        Testing::Tap(Portrait(0).Owner());
        RunFrames(3);
    }
    const std::vector<Ref<SoldierTeamElement>>& team = context->soldierTeamData.SoldierElements();
    ASSERT_GE(Count(team), 2);
    const Ref<Sprite> levelIcon = GameAccessor::Assets().Load<Sprite>("UI/GatingIcons/GatingIconLevel");
    ASSERT_TRUE(levelIcon);
    // A hard rule stands between two soft ones to show that places leave it out, and the last rule
    // has no icon to show that its line hides the picture.
    context->soldierSelectionData->gatingData = std::vector<GatingData>{
        {.type = GatingType::SOFT, .paramName = "Wardens", .paramIcon = levelIcon, .gatingBonus = 15},
        {.type = GatingType::HARD, .paramName = "Sniper"},
        {.type = GatingType::SOFT, .paramName = "Level 20", .gatingBonus = 12.5f},
    };
    // This flag decides for the whole set: the soldier who has it shows both soft rules, and the
    // one without it shows none.
    team[0]->gotBuff = true;
    team[1]->gotBuff = false;
    Find("Squad/Slots").RequireComponent<SoldierTilesWidget>().Refresh(*context);
    RunFrames(1);

    SceneObject& earning = Find("Squad/Slots/Slot1/Gatings");
    EXPECT_EQ(ShownTexts(earning), (std::vector<std::string>{"Wardens 15%", "Level 20 12.5%"}));
    const std::vector<GatingTypeLineWidget*> lines = earning.GetComponentsInChildren<GatingTypeLineWidget>();
    ASSERT_GE(Count(lines), 2);
    EXPECT_EQ(lines[0]->Owner().Find("Icon")->RequireComponent<Image>().GetSprite(), levelIcon);
    EXPECT_FALSE(lines[1]->Owner().Find("Icon")->IsActiveSelf()) << "a rule without an icon shows none";
    EXPECT_TRUE(ShownTexts(Find("Squad/Slots/Slot2/Gatings")).empty());
    Shoot("pick-team-slot-gatings");

    Get<LocalizationModel>().SetCulture(CultureHelper::FR_FR);
    Find("Squad/Slots").RequireComponent<SoldierTilesWidget>().Refresh(*context);
    RunFrames(1);
    EXPECT_EQ(ShownTexts(earning), (std::vector<std::string>{"Wardens 15%", "Level 20 12,5%"}));

    // Taking the soldier out empties its place, lines too, and the next soldier moves up without them.
    Testing::Tap(Slot(1).Owner());
    RunFrames(3);
    EXPECT_TRUE(ShownTexts(earning).empty());
}

TEST_F(PickTeamScreenTest, ASoldierWhoJoinsLeavesItsTeamBonusesStillAndAPlaceHighlightsThemWhenAsked)
{
    OpenTeamDeployment();
    const std::vector<uint32_t> before = SlotSoldiers();
    Testing::Tap(Portrait(0).Owner());
    RunFrames(3);
    const std::vector<uint32_t> after = SlotSoldiers();
    // Compares the places before and after instead of assuming where a newcomer lands. Zeros are
    // passed over, as they mean an empty place. From {3, 0, 0, 0, 0} to {3, 6, 0, 0, 0} the
    // newcomer is at index 1, so its place is number 2.
    const auto joined = std::ranges::find_if(after, [&](uint32_t id) { return id != 0 && !Contains(before, id); });
    ASSERT_NE(joined, after.end());
    const int number = static_cast<int>(joined - after.begin()) + 1;
    const std::string icons = "Squad/Slots/Slot" + std::to_string(number) + "/Details/";
    // Looks the icon up again at each call and reads its current scale: 1 at rest, above 1 while a
    // highlight plays.
    const auto pulse = [&](const std::string& icon) { return Find(icons + icon).transform.LocalScale().x; };
    ASSERT_TRUE(Find(icons + "Faction").IsActiveSelf() && Find(icons + "Trait").IsActiveSelf());

    // The squad itself plays no highlight, at once or later.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(pulse("Faction"), 1.0f);
    EXPECT_FLOAT_EQ(pulse("Trait"), 1.0f);
    // Waits beyond the delay of a trait's highlight as well, so a delayed one could not slip past
    // the check.
    RunSeconds(PickSoldierSelectedWidget::TRAIT_HIGHLIGHT_DELAY);
    EXPECT_FLOAT_EQ(pulse("Faction"), 1.0f);
    EXPECT_FLOAT_EQ(pulse("Trait"), 1.0f);

    PickSoldierSelectedWidget& slot = Slot(number);
    slot.PlayTeamBonusHighlightAnimation(TeamBonusType::FACTION, false);
    slot.PlayTeamBonusHighlightAnimation(TeamBonusType::TRAIT, true);
    // At 0.2 seconds the faction's icon has grown while the trait's still waits. One delay later
    // the faction's is back at rest and the trait's is 0.2 seconds into its own pulse.
    RunSeconds(0.2);
    EXPECT_GT(pulse("Faction"), 1.05f);
    EXPECT_FLOAT_EQ(pulse("Trait"), 1.0f);
    RunSeconds(PickSoldierSelectedWidget::TRAIT_HIGHLIGHT_DELAY);
    EXPECT_FLOAT_EQ(pulse("Faction"), 1.0f);
    EXPECT_GT(pulse("Trait"), 1.05f);

    // The delayed pulse must be over first, or the growth measured below could be what is left of
    // it.
    RunSeconds(1);
    ASSERT_FLOAT_EQ(pulse("Trait"), 1.0f);
    slot.PlayTeamBonusHighlightAnimation(TeamBonusType::TRAIT, false);
    RunSeconds(0.2);
    EXPECT_GT(pulse("Trait"), 1.05f) << "undelayed, a trait's highlight plays at once";
}

TEST_F(PickTeamScreenTest, OnTheTacticalStepADragMovesASoldierAndFightStartsTheBattle)
{
    OpenTeamDeployment();
    Testing::Tap(Portrait(0).Owner());
    RunFrames(3);
    Testing::Tap(Find("Squad/Top/Tactics"));
    RunSeconds(0.5);
    SceneObject& tactical = InScreen("TeamDeployment/Root/Tactical");
    ASSERT_TRUE(tactical.IsActiveInHierarchy());
    EXPECT_FALSE(Find("").IsActiveInHierarchy());

    // The grid shows the context's placement.
    const SelectedGrid& grid = context->selectedGridPositions;
    for (int index = 0; index < Count(grid); ++index) {
        const uint32_t expected = grid[index] ? grid[index]->soldierProgression->soldierId : 0;
        EXPECT_EQ(GridSlot(index).SoldierID(), expected) << "slot " << index;
    }
    const auto placed = std::ranges::find_if(grid, [](const auto& slot) { return slot.has_value(); });
    const auto free = std::ranges::find_if(grid, [](const auto& slot) { return !slot.has_value(); });
    ASSERT_TRUE(placed != grid.end() && free != grid.end());
    const int from = static_cast<int>(placed - grid.begin());
    const int to = static_cast<int>(free - grid.begin());
    // Copied before the drag, because the drop empties the grid entry that `placed` points to.
    const uint32_t moved = (*placed)->soldierProgression->soldierId;

    const Vector2 start = Testing::ScreenCenterOf(GridSlot(from).Owner());
    const Vector2 end = Testing::ScreenCenterOf(GridSlot(to).Owner());
    Testing::PressAt(start);
    // The pointer goes through the midpoint, so the drag is under way before it reaches the
    // target, where it is released.
    Testing::MovePointerTo((start + end) * 0.5f);
    Testing::MovePointerTo(end);
    Testing::ReleasePointer();
    RunFrames(3);
    ASSERT_TRUE(grid[to].has_value());
    EXPECT_EQ(grid[to]->soldierProgression->soldierId, moved);
    EXPECT_FALSE(grid[from].has_value());
    EXPECT_EQ(GridSlot(to).SoldierID(), moved);
    EXPECT_EQ(GridSlot(from).SoldierID(), 0u);
    // With one soldier in the squad, every enemy aims at it.
    for (const Handle<TacticalSlotWidget>& enemy :
         tactical.Find("Field/Red")->RequireComponent<TacticalDeployGridWidget>().GetSlotViews()) {
        if (enemy->IsTileUsed()) {
            // Compares the widgets' identity, so the enemies must have followed the soldier to the
            // new slot and not kept aiming at the old one.
            EXPECT_EQ(enemy->TargetWidget().Get(), &GridSlot(to)) << "enemy slot " << enemy->GridSlotIndex();
        }
    }
    Shoot("tactical-deploy");

    // Each line shows its share of the threat that the soldiers draw by where they stand.
    TacticalDeployGridWidget& blue = tactical.Find("Field/Blue")->RequireComponent<TacticalDeployGridWidget>();
    const auto threats = [&] {
        std::vector<std::string> shown;
        for (int number = 1; number <= 3; ++number) {
            shown.push_back(tactical.Find("Field/Blue/Threats/Threat" + std::to_string(number))
                                ->RequireComponent<CustomText>()
                                .GetText());
        }
        return shown;
    };
    // The same soldier stands at index 1, in the first line of three, and at index 7, in the
    // third. The numbers 1, 2 and 3 passed below act as the lines' weights: 1 of 4 gives "25%", 3
    // of 4 gives "75%", and the empty middle line gives "0%".
    SelectedGrid backAndFront;
    backAndFront[1] = grid[to];
    backAndFront[7] = grid[to];
    blue.Populate({}, backAndFront, {1, 2, 3}, false, nullptr);
    EXPECT_EQ(threats(), (std::vector<std::string>{"25%", "0%", "75%"}));
    // With nobody placed the total is zero, and the lines must show "0%" instead of the result of
    // a division by it.
    blue.Populate({}, SelectedGrid{}, {1, 2, 3}, false, nullptr);
    EXPECT_EQ(threats(), (std::vector<std::string>{"0%", "0%", "0%"}));

    // An attacker aims at its own row first, then the nearer rows, the lower of two as near; the front line first.
    SelectedGrid full;
    full.fill(grid[to]);
    blue.Populate({}, full, {1, 1, 1}, false, nullptr);
    const auto order = [&](int attackerIndex) {
        std::vector<int> indexes;
        for (TacticalSlotWidget* slot : blue.GetOrderdedTargetableSlotsForEnemy(attackerIndex, {})) {
            indexes.push_back(slot->GridSlotIndex());
        }
        return indexes;
    };
    // A slot's row is its index modulo 3, and a higher index in a row is nearer the front.
    // Attacker 1 is in row 1, so 7, 4, 1 come first; rows 0 and 2 are equally near, and the lower
    // goes first with 6, 3, 0.
    EXPECT_EQ(order(1), (std::vector<int>{7, 4, 1, 6, 3, 0, 8, 5, 2}));
    EXPECT_EQ(order(5), (std::vector<int>{8, 5, 2, 7, 4, 1, 6, 3, 0}));
    EXPECT_EQ(order(0), (std::vector<int>{6, 3, 0, 7, 4, 1, 8, 5, 2}));
    // The grid still shows the made-up full placement from above; the notification has it drawn
    // from the context again before the fight starts.
    context->NotifyContextUpdated();
    RunFrames(1);

    Testing::Tap(InScreen("TeamDeployment/Root/Tactical/Field/Fight"));
    EXPECT_TRUE(RunUntil([] { return States().IsCurrentState<BattleState>(); }));
}

TEST_F(PickTeamScreenTest, AnEmptyTeamLocksTheTacticsButtonAndAFullOneLeadsToTactics)
{
    OpenTeamDeployment();
    // The loop walks its own copy of the ids, because its commands shrink the team as it goes.
    for (const uint32_t soldierId : std::vector(context->soldierTeamData.SoldierIds())) {
        GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = soldierId});
    }
    RunFrames(3);
    ASSERT_EQ(context->soldierTeamData.Count(), 0);
    HB_StandardButton& tactics = Find("Squad/Top/Tactics").RequireComponent<HB_StandardButton>();
    EXPECT_EQ(tactics.CurrentStateId(), ButtonStateEnum::LOCK);
    EXPECT_EQ(SlotSoldiers(), std::vector<uint32_t>(5, 0));
    // A locked button explains itself and goes nowhere.
    Testing::Tap(tactics.Owner());
    RunFrames(3);
    EXPECT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    // Picking and tactics are sub-states of one deployment state, so the outer state alone would
    // not tell whether the locked button had moved on.
    EXPECT_TRUE(States().CurrentState()->SubStateMachine()->IsCurrentState<PickTeamSubState>());

    Testing::Tap(Portrait(0).Owner());
    RunFrames(3);
    ASSERT_EQ(context->soldierTeamData.Count(), 1);
    // One soldier is enough to unlock the step; the five places need not be full.
    EXPECT_EQ(tactics.CurrentStateId(), ButtonStateEnum::CALL_TO_ACTION);
    Testing::Tap(tactics.Owner());
    RunFrames(3);
    EXPECT_TRUE(States().CurrentState()->SubStateMachine()->IsCurrentState<TacticalDeploySubState>());
}

TEST_F(PickTeamScreenTest, GoingBackFromTheTacticalStepBringsThePickingPanelsBack)
{
    OpenTeamDeployment();
    Testing::Tap(Portrait(0).Owner());
    RunFrames(3);
    Testing::Tap(Find("Squad/Top/Tactics"));
    RunSeconds(0.5);
    // Held through the way back and forward again: the steps are switched on and off within one
    // scene, so the same object is asked each time.
    SceneObject& tactical = InScreen("TeamDeployment/Root/Tactical");
    ASSERT_TRUE(tactical.IsActiveInHierarchy());

    // Where the header's back button and the device's back key lead: a step back in the state's history.
    ASSERT_TRUE(States().TryRestoreState());
    RunSeconds(0.5);
    ASSERT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    EXPECT_TRUE(States().CurrentState()->SubStateMachine()->IsCurrentState<PickTeamSubState>());
    EXPECT_TRUE(Find("").IsActiveInHierarchy());
    EXPECT_FALSE(tactical.IsActiveInHierarchy());

    // And on to the tactical step again.
    Testing::Tap(Find("Squad/Top/Tactics"));
    RunSeconds(0.5);
    EXPECT_TRUE(tactical.IsActiveInHierarchy());
    EXPECT_FALSE(Find("").IsActiveInHierarchy());
}

TEST_F(PickTeamScreenTest, HoldingASoldierOpensItsSheetOnlyOnceTheHoldIsLongEnough)
{
    OpenTeamDeployment();
    ClickablePortraitWidget& first = Portrait(0);
    const Vector2 point = Testing::ScreenCenterOf(first.Owner());
    SceneObject& ring = Find("HoldRing");

    Testing::PressAt(point);
    RunSeconds(0.1f);
    EXPECT_FALSE(ring.IsActiveSelf());
    Testing::ReleasePointer();
    // Long enough for a hold had the pointer stayed down, so this shows that letting go after 0.1
    // seconds cancels it.
    RunSeconds(0.7f);
    EXPECT_TRUE(States().IsCurrentState<TeamDeploymentState>());

    // Scrolling the list up or down by more than a twentieth of the screen is no hold; moving sideways still is.
    Testing::PressAt(point);
    RunSeconds(0.2f);
    // A move of 50 is more than a twentieth of any screen height below 1000. The pointer then
    // stays down for 0.8 seconds in all, so only the move can have stopped the hold.
    Testing::MovePointerTo(point + Vector2(0, 50));
    RunSeconds(0.6f);
    EXPECT_FALSE(ring.IsActiveSelf());
    EXPECT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    Testing::ReleasePointer();
    RunSeconds(0.2f);

    Testing::PressAt(point);
    RunSeconds(0.1f);
    Testing::MovePointerTo(point + Vector2(20, 0));
    RunSeconds(0.2f);
    EXPECT_TRUE(ring.IsActiveSelf());
    // The pointer has now been down for 0.7 seconds: no ring at 0.1 in the first press, a ring at
    // 0.3 here, and the sheet by this point.
    RunSeconds(0.4f);
    EXPECT_FALSE(States().IsCurrentState<TeamDeploymentState>());
    Testing::ReleasePointer();
}

} // namespace
} // namespace Halberd
