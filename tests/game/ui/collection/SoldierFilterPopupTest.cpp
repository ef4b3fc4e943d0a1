/*
 * Drives the soldier filter popup by taps in a running sample game and compares what it shows and
 * registers with soldier lists worked out from the roster. The fixture opens the pick-team screen
 * and the popup, finds widgets by path or by filter id, and builds the expected ids and count
 * labels. A typical test taps tiles, reads the count and the button states, then confirms and
 * looks at the session's filter ids and the filtered list. The pick-team screen and the collection
 * have separate filters in the session. Rules or ids that a test registers beforehand go in before
 * the popup opens, so that it starts from them.
 */
#include "game/ui/collection/SoldierFilterPopup.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/SoldierFilterTileWidgets.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

#include <functional>
#include <set>

namespace Halberd {
namespace {

constexpr const char* POPUP = "SoldierFilterPopup/Root/";

/// The filter popup opened by the pick-team screen's filter button, over the real roster of the sample game.
class SoldierFilterPopupTest : public Testing::TeamDeploymentTest
{
protected:
    // The popup lives under /PopUps, where InPopup searches for it, so the fixture names that
    // scene to its base.
    SoldierFilterPopupTest() : TeamDeploymentTest({SceneHelper::POP_UPS_SCENE_NAME}) {}

    // Being void lets the helper use ASSERT_TRUE, but a failed wait returns from this helper alone
    // and the calling test runs on. The extra second lets the popup settle after it first reports
    // that it is showing.
    void OpenFilter()
    {
        OpenTeamDeployment();
        Testing::Tap(InScreen("TeamDeployment/Root/PickTeam/Collection/Filter"));
        ASSERT_TRUE(RunUntil([] { return GameAccessor::Popup().IsShowingPopup(); }));
        RunSeconds(1);
    }

    // Looks the object up afresh on each call, so a popup that was closed and opened again is
    // found too. A missing container or path throws, which fails the test with the path in the
    // message instead of dereferencing null.
    static SceneObject& InPopup(const std::string& path)
    {
        SceneObject* const container = Global<Scenes>().FindObject("/PopUps/Container");
        SceneObject* const found = container ? container->Find(POPUP + path) : nullptr;
        if (!found) {
            throw std::runtime_error("no " + path + " in the filter popup");
        }
        return *found;
    }

    void TapOn(const std::string& path)
    {
        Testing::Tap(InPopup(path));
        RunFrames(2);
    }

    /// The tile of a layer or a weapon family, found by the id it filters on.
    SoldierFilterTileBasicWidget& TileOf(uint32_t id) const
    {
        // Returns the first tile whose id matches. As a missing tile throws, a bare call also
        // proves that the tile exists.
        for (SoldierFilterTileBasicWidget* tile :
             InPopup("Content").GetComponentsInChildren<SoldierFilterTileBasicWidget>()) {
            if (tile->FilterId() == id) {
                return *tile;
            }
        }
        throw std::runtime_error("no filter tile for " + std::to_string(id));
    }

    void TapTile(uint32_t id)
    {
        Testing::Tap(TileOf(id).Owner());
        RunFrames(2);
    }

    static ButtonStateId StateOf(const std::string& button)
    {
        return InPopup("Footer/Buttons/" + button).RequireComponent<HB_StandardButton>().CurrentStateId();
    }

    static CustomText& CountText() { return InPopup("Footer/Count").RequireComponent<CustomText>(); }

    // Finds a layer by the end of its icon name, so tests need no fixed ids. The first match in
    // the given list wins, and passing the list of one kind, such as the sub-roles, keeps layers
    // of other kinds out.
    uint32_t LayerId(const std::vector<uint32_t>& ids, std::string_view icon) const
    {
        for (const uint32_t id : ids) {
            if (soldiers.layersById.At(id).icon.ends_with(icon)) {
                return id;
            }
        }
        throw std::runtime_error("no layer " + std::string(icon));
    }

    /// The owned soldiers that pass, in the order of the pick-team list before filtering.
    std::vector<uint32_t> OwnedSoldiersWhere(const std::function<bool(const SoldierConfig&)>& fits) const
    {
        // Works from the session and the configuration alone, without asking the popup, so the
        // result can serve as an independent expectation for its count.
        std::vector<uint32_t> ids;
        for (const uint32_t id : session.unlockedSoldiersIdsSortByPower) {
            if (fits(*soldiers.soldiersById.At(id))) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // Reads the live selection data of the team deployment context, so the screen has to be open,
    // and a copy taken before confirming is needed to compare the order afterwards.
    std::vector<uint32_t> ListedSoldiers() const
    {
        std::vector<uint32_t> ids;
        for (const PortraitData& portrait : context->soldierSelectionData->portraitData) {
            ids.push_back(portrait.progression->soldierId);
        }
        return ids;
    }

    // Only one is singular: 1 gives "1 SOLDIER", while 0 gives "0 SOLDIERS".
    std::string CountLabel(size_t count) const
    {
        return std::to_string(count) + (count == 1 ? " SOLDIER" : " SOLDIERS");
    }

    // Besides saving a picture for each screen shape, it checks the texts in that shape. The size
    // is not put back, so the rest of the calling test runs at 1600 by 720.
    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        // The element type of the list is deduced from the first entry, which is why that one
        // spells out std::pair and the second can be plain braces.
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            // Texts on inactive objects are skipped, since they are not on screen and may rightly
            // be blank.
            for (CustomText* text : InPopup("").GetComponentsInChildren<CustomText>()) {
                if (text->Owner().IsActiveInHierarchy()) {
                    EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
                    EXPECT_FALSE(text->GetText().empty()) << shape << ": " << text->Owner().Name() << " is blank";
                }
            }
        }
    }

    // A reference to the live model, so each read sees what the popup has just registered, and a
    // test can write a filter into it.
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
};

TEST_F(SoldierFilterPopupTest, WithoutAFilterNothingIsChosenAndEveryOwnedSoldierCounts)
{
    OpenFilter();
    Shoot("soldier-filter");

    EXPECT_EQ(CountText().GetText(), CountLabel(session.unlockedSoldiersIdsSortByPower.size()));
    EXPECT_EQ(CountText().GetColor(), CustomColorHelper::ACTIVE_BLUE);
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::DISABLED));
    EXPECT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::DISABLED)) << "the choice is the registered one";
    EXPECT_FALSE(InPopup("Footer/OwnedOnly").IsActiveSelf()) << "the pick-team list only ever shows owned soldiers";
    EXPECT_TRUE(session.soldierPickTeamFilterLock) << "no hard rule on a layer";

    // Every layer of the configuration has its tile, the roles' own ids aside.
    for (const auto* ids : {&soldiers.alignmentLayerIds, &soldiers.subRoleLayerIds, &soldiers.factionLayerIds,
                            &soldiers.expertiseLayerIds}) {
        // TileOf throws for an id without a tile, so this loop checks both that the tile exists
        // and that it starts unselected.
        for (const uint32_t id : *ids) {
            EXPECT_FALSE(TileOf(id).IsSelected());
        }
    }
}

TEST_F(SoldierFilterPopupTest, ARoleChoosesItsTwoSubRolesAndConfirmingFiltersTheListInItsOrder)
{
    OpenFilter();
    const uint32_t tank = LayerId(soldiers.roleLayerIds, "TANK");
    // Taken before anything is confirmed, because confirming replaces the list whose order the end
    // of the test relies on.
    const std::vector<uint32_t> listBefore = ListedSoldiers();
    TapTile(tank);

    // Comparing vectors also compares order, so the guardians must come before the enforcers in
    // the result.
    const std::vector<uint32_t> expectedLayers = {LayerId(soldiers.subRoleLayerIds, "GUARDIAN"),
                                                  LayerId(soldiers.subRoleLayerIds, "ENFORCER")};
    // The cast is unchecked and relies on the filter popup being the one that is showing.
    const auto popup = GameAccessor::Popup().CurrentPopup();
    EXPECT_EQ(static_cast<SoldierFilterPopup&>(*popup).ResultList(), expectedLayers) << "never the role's own id";
    // A soldier's configuration is matched by its sub-role, so the role is reached through
    // roleIdBySubroleId.
    const std::vector<uint32_t> tanks = OwnedSoldiersWhere(
        [&](const SoldierConfig& soldier) { return soldiers.roleIdBySubroleId.At(soldier.subRoleId) == tank; });
    // With no tanks the count would be zero, and a choice that nobody passes leaves Confirm
    // disabled, so the steps below could not run.
    ASSERT_FALSE(tanks.empty());
    EXPECT_EQ(CountText().GetText(), CountLabel(tanks.size()));
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::NORMAL));
    ASSERT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::CALL_TO_ACTION));
    Shoot("soldier-filter-role");

    TapOn("Footer/Buttons/Confirm");
    RunFrames(4);
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
    EXPECT_EQ(session.soldierPickTeamFilterLayerIds, expectedLayers);

    // The list keeps the soldiers that pass, in the order that it had.
    std::vector<uint32_t> expectedList;
    // Walks the old list rather than the tanks, whose order is by power. If the list was 5, 2, 9
    // and the tanks are 9, 5, the expected list is 5, 9.
    for (const uint32_t id : listBefore) {
        if (std::ranges::find(tanks, id) != tanks.end()) {
            expectedList.push_back(id);
        }
    }
    EXPECT_EQ(ListedSoldiers(), expectedList);

    // Opened again, the popup shows the registered choice.
    Testing::Tap(InScreen("TeamDeployment/Root/PickTeam/Collection/Filter"));
    // Only the two sub-role ids were registered, so the role's tile must show as selected because
    // its sub-roles are. Confirm is disabled again since the choice equals the registered one.
    RunSeconds(1);
    EXPECT_TRUE(TileOf(tank).IsSelected());
    EXPECT_TRUE(TileOf(expectedLayers[0]).IsSelected());
    EXPECT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::DISABLED));
}

TEST_F(SoldierFilterPopupTest, OneSubRoleKeepsItsRoleChosenUntilItIsClearedToo)
{
    OpenFilter();
    const uint32_t tank = LayerId(soldiers.roleLayerIds, "TANK");
    const uint32_t guardian = LayerId(soldiers.subRoleLayerIds, "GUARDIAN");
    const uint32_t enforcer = LayerId(soldiers.subRoleLayerIds, "ENFORCER");

    // The role's tap chooses both sub-roles. Tapping guardian then leaves only enforcer, which
    // still holds the role, and tapping enforcer leaves nothing, so the role's tile clears without
    // being tapped itself.
    TapTile(tank);
    TapTile(guardian);
    EXPECT_TRUE(TileOf(tank).IsSelected()) << "the enforcers are still chosen";
    EXPECT_FALSE(TileOf(guardian).IsSelected());
    TapTile(enforcer);
    EXPECT_FALSE(TileOf(tank).IsSelected());

    // Back at the registered choice, there is nothing to confirm.
    EXPECT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::DISABLED));
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::DISABLED));
}

TEST_F(SoldierFilterPopupTest, KindsNarrowTheCountWhileChoicesOfOneKindWidenIt)
{
    OpenFilter();
    const uint32_t wardens = LayerId(soldiers.factionLayerIds, "WARDENS");
    const uint32_t cinders = LayerId(soldiers.factionLayerIds, "CINDERS");
    TapTile(wardens);
    TapTile(cinders);
    // Two choices of the same kind are joined by "or": a soldier of either faction passes, so the
    // second tap can only keep or raise the count.
    const auto ofEitherFaction = [&](const SoldierConfig& soldier) {
        return soldier.factionId == wardens || soldier.factionId == cinders;
    };
    EXPECT_EQ(CountText().GetText(), CountLabel(OwnedSoldiersWhere(ofEitherFaction).size()));

    // A family that some of them carry narrows the count to those.
    const std::vector<uint32_t> candidates = OwnedSoldiersWhere(ofEitherFaction);
    ASSERT_FALSE(candidates.empty());
    // Taking the family from a soldier who already passes guarantees that at least one soldier is
    // left after narrowing. The family is a different kind, so it is joined to the factions by
    // "and".
    const uint32_t family = soldiers.soldiersById.At(candidates.front())->weaponFamilyId;
    TapTile(family);
    const size_t expected = OwnedSoldiersWhere([&](const SoldierConfig& soldier) {
                                return ofEitherFaction(soldier) && soldier.weaponFamilyId == family;
                            }).size();
    EXPECT_EQ(CountText().GetText(), CountLabel(expected));

    // Nobody of the occupiers serves the player: nothing to confirm, in red.
    TapTile(LayerId(soldiers.alignmentLayerIds, "VILLAIN"));
    EXPECT_EQ(CountText().GetText(), CountLabel(0));
    EXPECT_EQ(CountText().GetColor(), CustomColorHelper::ALERT_RED);
    EXPECT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::DISABLED));

    // Clearing works inside the open popup: the count returns to all owned soldiers, and the
    // button disables itself as nothing is left to clear.
    TapOn("Footer/Buttons/DeselectAll");
    EXPECT_EQ(CountText().GetText(), CountLabel(session.unlockedSoldiersIdsSortByPower.size()));
    EXPECT_FALSE(TileOf(wardens).IsSelected());
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::DISABLED));
}

TEST_F(SoldierFilterPopupTest, InTheCollectionTheBoxKeepsOwnedSoldiersAndConfirmingFiltersTheCollection)
{
    // The popup is opened directly here, with the collection as the current state, and that state
    // decides which filter it edits and whether the box for owned soldiers is shown.
    States().ChangeState<SoldierCollectionState>();
    RunFrames(2);
    SoldierFilterPopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(InPopup("Footer/OwnedOnly").IsActiveInHierarchy());
    // The box starts unticked, so soldiers still to be unlocked count too, unlike on the pick-team
    // screen.
    EXPECT_EQ(CountText().GetText(), CountLabel(session.allSoldiersIdsSortByPower.size()));

    TapOn("Footer/OwnedOnly/Box");
    EXPECT_EQ(CountText().GetText(), CountLabel(session.unlockedSoldiersIdsSortByPower.size()));
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::NORMAL)) << "the box alone is a filter here";
    const uint32_t striker = LayerId(soldiers.subRoleLayerIds, "STRIKER");
    TapTile(striker);
    const std::vector<uint32_t> strikers =
        OwnedSoldiersWhere([&](const SoldierConfig& soldier) { return soldier.subRoleId == striker; });
    EXPECT_EQ(CountText().GetText(), CountLabel(strikers.size()));

    // Copied before confirming, because SortedSoldierIds gives the filtered list afterwards.
    const std::vector<uint32_t> collectionBefore = session.SortedSoldierIds();
    TapOn("Footer/Buttons/Confirm");
    RunFrames(4);
    // Confirming registers the layer and the box separately: the sub-role goes into the ids, and
    // the ticked box becomes the lock.
    EXPECT_EQ(session.soldierCollectionFilterLayerIds, std::vector{striker});
    EXPECT_TRUE(session.soldierCollectionFilterLock);
    EXPECT_TRUE(session.soldierPickTeamFilterLayerIds.empty()) << "the pick-team filter is another one";
    std::vector<uint32_t> expected;
    for (const uint32_t id : collectionBefore) {
        if (std::ranges::find(strikers, id) != strikers.end()) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(session.SortedSoldierIds(), expected) << "in the order the collection had";

    // Opened again, it shows the registered choice; clearing all counts the whole roster.
    SoldierFilterPopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(TileOf(striker).IsSelected());
    // Clearing unticks the box as well as the tiles, which is why the count rises to the whole
    // roster and not just to the owned soldiers. The empty choice now differs from the registered
    // striker filter, so it can be confirmed, whereas an empty choice with nothing registered
    // cannot.
    TapOn("Footer/Buttons/DeselectAll");
    EXPECT_EQ(CountText().GetText(), CountLabel(session.allSoldiersIdsSortByPower.size()));
    EXPECT_EQ(StateOf("Confirm"), ButtonStateId(ButtonStateEnum::CALL_TO_ACTION));
}

TEST_F(SoldierFilterPopupTest, AHardRuleOnALayerLiftsThePickTeamLock)
{
    OpenTeamDeployment();
    const uint32_t wardens = LayerId(soldiers.factionLayerIds, "WARDENS");
    // The rules are set between opening the screen and opening the popup, which is why OpenFilter,
    // doing both at once, is not used. The hard rule on rank comes first and names no layer; the
    // one on the faction is what lifts the lock.
    context->gatingConfigs = std::vector{
        GatingConfig{.type = GatingType::HARD, .paramType = GatingParamType::RANK, .paramValue = 1},
        GatingConfig{.type = GatingType::HARD, .paramType = GatingParamType::FACTION, .paramValue = wardens},
    };
    Testing::Tap(InScreen("TeamDeployment/Root/PickTeam/Collection/Filter"));
    RunSeconds(1);
    EXPECT_FALSE(session.soldierPickTeamFilterLock) << "soldiers to unlock may meet the rule";
    EXPECT_EQ(CountText().GetText(), CountLabel(session.allSoldiersIdsSortByPower.size()));
    EXPECT_EQ(StateOf("DeselectAll"), ButtonStateId(ButtonStateEnum::DISABLED)) << "the box does not count here";

    // Confirming a choice must leave the lock lifted, or the soldiers still to be unlocked would
    // drop out of the list again.
    TapTile(wardens);
    TapOn("Footer/Buttons/Confirm");
    RunFrames(4);
    EXPECT_EQ(session.soldierPickTeamFilterLayerIds, std::vector{wardens});
    EXPECT_FALSE(session.soldierPickTeamFilterLock);
}

TEST_F(SoldierFilterPopupTest, OnlyTapsRaiseARoleTilesSignalWithTheStateOfWhatWasTapped)
{
    OpenFilter();
    auto& role = InPopup("Content/Roles/Tiles/Role1").RequireComponent<SoldierFilterTileRoleWidget>();
    std::vector<bool> raised;
    // Records each signal in order, so the checks below cover both how often it was raised and
    // with which state.
    role.onFilterClicked.Bind({&role, [&](bool isSelected) { raised.push_back(isSelected); }});
    const uint32_t guardian = LayerId(soldiers.subRoleLayerIds, "GUARDIAN");

    // Choosing both sub-roles, clearing one and refreshing the role are all done from code here,
    // and none of it may raise the signal.
    role.SetRoleFilter(true, true);
    TileOf(guardian).SetSelection(false);
    role.RefreshRoleStatus();
    EXPECT_TRUE(raised.empty());
    // Index 0 stands for the guardians and 1 for the enforcers. A sub-role that is not chosen
    // gives 0 instead of its id, so after the guardians are cleared only index 1 holds a value.
    EXPECT_TRUE(TileOf(role.GetFilterValue(1)).IsSelected());
    EXPECT_EQ(role.GetFilterValue(0), 0u);
    EXPECT_NE(role.GetFilterValue(1), 0u) << "the enforcers are the second sub-role";
    EXPECT_FALSE(role.HasRoomForSubRole());

    // The guardians start cleared, so the first tap raises true and the second false. The
    // enforcers stay chosen throughout, which keeps the role selected until its own tap clears it
    // and raises another false.
    TapTile(guardian);
    EXPECT_EQ(raised, std::vector{true}) << "the sub-role's own state";
    TapTile(guardian);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(raised, (std::vector{true, false})) << "the role stays chosen, yet the tap cleared a sub-role";
    EXPECT_TRUE(TileOf(LayerId(soldiers.roleLayerIds, "TANK")).IsSelected());
    TapTile(LayerId(soldiers.roleLayerIds, "TANK"));
    EXPECT_EQ(raised, (std::vector{true, false, false})) << "the role was chosen, so the tap clears it";
    EXPECT_EQ(role.GetFilterValue(1), 0u);
}

/// A name that has to shrink sets every filter's name at its size; the weapons' under their pictures keep their own.
TEST_F(SoldierFilterPopupTest, TheFiltersNamesStandAtTheSizeOfTheLongest)
{
    OpenFilter();
    // Collects the distinct font sizes in one part of the popup, so a set with a single entry
    // means that all its names share a size.
    auto sizesIn = [](const std::string& part) {
        std::set<int> sizes;
        for (SoldierFilterTileBasicWidget* tile :
             InPopup(part).GetComponentsInChildren<SoldierFilterTileBasicWidget>()) {
            sizes.insert(tile->Owner().Find("Name")->RequireComponent<CustomText>().GetLayout().FontSize());
        }
        return sizes;
    };
    const std::set<int> weapons = sizesIn("Content/Weapons");
    // Must stop the test on failure, since the next line dereferences the first entry of such a
    // set.
    ASSERT_EQ(sizesIn("Content/Layers").size(), 1);
    const int before = *sizesIn("Content/Layers").begin();

    // The long name has no space to break at, so it has to shrink to fit its tile. Setting it on
    // one alignment tile must pull the other layers and the roles down with it.
    TileOf(soldiers.alignmentLayerIds.front())
        .Owner()
        .Find("Name")
        ->RequireComponent<CustomText>()
        .SetText("REINFORCEMENTSANDSUPPLIES");
    // The names are laid out again over the next frames, so their sizes are read only after these
    // have run.
    RunFrames(2);
    const std::set<int> chips = sizesIn("Content/Layers");
    ASSERT_EQ(chips.size(), 1);
    EXPECT_LT(*chips.begin(), before);
    EXPECT_EQ(sizesIn("Content/Roles"), chips);
    EXPECT_EQ(sizesIn("Content/Weapons"), weapons);
}

/// German once set every name at 11 where the others read at 15, for "UNTERSTÜTZUNG" in a role's tile as narrow as
/// its sub-roles', and Italian at 14 for "UNIONE DELLA CENERE": the role takes the room its sub-roles' short names
/// leave, and a name stands as close to its picture and its edge as a sub-role's does.
TEST_F(SoldierFilterPopupTest, InEveryLanguageTheFiltersNamesReadWholeAtOneSizeThatReads)
{
    constexpr int LEAST_SIZE = 13; // of the names' 15
    bool opened = false;
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        // The popup is closed before the language changes, so that it opens anew with the new
        // texts and measures its names again. On the first pass nothing is open yet.
        if (opened) {
            TapOn("Close");
            ASSERT_TRUE(RunUntil([] { return !GameAccessor::Popup().IsShowingPopup(); }));
        }
        UseSampleTexts(culture);
        // OpenFilter also opens the team deployment screen, which is needed just once; later
        // passes only tap the filter button on the screen that is already there.
        if (opened) {
            Testing::Tap(InScreen("TeamDeployment/Root/PickTeam/Collection/Filter"));
            ASSERT_TRUE(RunUntil([] { return GameAccessor::Popup().IsShowingPopup(); }));
            RunSeconds(1);
        } else {
            OpenFilter();
            opened = true;
        }
        // One set gathers both parts, so the layers and the roles have to agree on a single size
        // within each language.
        std::set<int> sizes;
        for (const char* part : {"Content/Layers", "Content/Roles"}) {
            for (SoldierFilterTileBasicWidget* tile :
                 InPopup(part).GetComponentsInChildren<SoldierFilterTileBasicWidget>()) {
                CustomText& name = tile->Owner().Find("Name")->RequireComponent<CustomText>();
                EXPECT_EQ(name.GetLayout().GetFault(), TextLayout::Fault::NONE) << name.SeenText();
                sizes.insert(name.GetLayout().FontSize());
            }
        }
        // A failure here ends the whole test, so the languages after the failing one are not
        // checked. It also guards the dereference below against an empty set.
        ASSERT_EQ(sizes.size(), 1);
        EXPECT_GE(*sizes.begin(), LEAST_SIZE);
    }
}

TEST_F(SoldierFilterPopupTest, ARegisteredIdWithoutATileIsLeftOut)
{
    const uint32_t tank = LayerId(soldiers.roleLayerIds, "TANK");
    const uint32_t wardens = LayerId(soldiers.factionLayerIds, "WARDENS");
    OpenTeamDeployment();
    // Written straight into the session before the popup opens, as no tap could register a role's
    // own id. The popup must drop that id both from the selected tiles and from its result, while
    // the faction beside it is kept.
    session.soldierPickTeamFilterLayerIds = {tank, wardens};
    Testing::Tap(InScreen("TeamDeployment/Root/PickTeam/Collection/Filter"));
    RunSeconds(1);
    EXPECT_TRUE(TileOf(wardens).IsSelected());
    EXPECT_FALSE(TileOf(tank).IsSelected()) << "a role never filters by itself";
    const auto popup = GameAccessor::Popup().CurrentPopup();
    EXPECT_EQ(static_cast<SoldierFilterPopup&>(*popup).ResultList(), std::vector{wardens});
}

} // namespace
} // namespace Halberd
