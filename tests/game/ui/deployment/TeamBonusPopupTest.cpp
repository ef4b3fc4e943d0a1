/*
 * Opens the team bonus popup over a real squad and compares what it shows with the config and
 * session models. The constructor fills the squad, `Icon` picks a bonus on show, `OpenFrom` taps
 * it and waits, and `InPopup`, `TextOf` and `Collection` then read the popup's scene objects.
 * Expected counts, names and thresholds are worked out from the models, so they follow the game's
 * content. The reading helpers dereference `Popup()` unchecked, so a test has to wait for the
 * popup before it calls them.
 */
#include "game/ui/deployment/bonuses/TeamBonusPopup.h"
#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/popups/PopupManager.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/deployment/ClickablePortraitWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/deployment/bonuses/TeamBonusesWidget.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

namespace Halberd {
namespace {

constexpr const char* BONUSES = "TeamDeployment/Root/PickTeam/Squad/Top/Bonuses";

/// The team bonus popup, opened by tapping a bonus of the first mission's squad on the pick-team screen.
class TeamBonusPopupTest : public Testing::TeamDeploymentTest
{
protected:
    TeamBonusPopupTest() : TeamDeploymentTest({SceneHelper::POP_UPS_SCENE_NAME})
    {
        // A constructor can't stop the test, so a null `context` just skips the loop below and is
        // left for the tests' own `ASSERT_TRUE(context)` to report.
        OpenTeamDeployment();
        // Four of the strongest, which share at least one faction and one trait.
        for (int index = 0; context && index < 4 && context->soldierTeamData.Count() < 4; ++index) {
            // The index bounds the attempts as well as the squad's size, so the loop ends even if
            // an addition doesn't make the squad grow.
            AddFirstListedSoldier();
        }
    }

    /// The first shown bonus icon of that row.
    static TeamBonusIconWidget& Icon(std::string_view row)
    {
        SceneObject& bonuses = InScreen(BONUSES);
        // The icons are numbered from 1, such as Faction1, and the hidden ones are passed over.
        // `Find` is dereferenced at once, so the numbered children up to the first shown one must
        // exist.
        for (int number = 1; number <= 5; ++number) {
            SceneObject& icon = *bonuses.Find(std::string(row) + std::to_string(number));
            if (icon.IsActiveInHierarchy()) {
                return icon.RequireComponent<TeamBonusIconWidget>();
            }
        }
        throw std::runtime_error(std::string("no ") + std::string(row) + " bonus is shown");
    }

    // Returns nothing because gtest's ASSERT macros need a void function.
    void OpenFrom(TeamBonusIconWidget& icon)
    {
        Testing::Tap(icon.Owner());
        ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShowed(); }));
        RunFrames(2);
    }

    // The cast gives null both without a current popup and when another kind of popup is current,
    // so the tests can wait on it for opening and for closing.
    static TeamBonusPopup* Popup() { return dynamic_cast<TeamBonusPopup*>(GameAccessor::Popup().CurrentPopup().Get()); }

    static SceneObject& InPopup(const std::string& path)
    {
        SceneObject* found = Popup()->Owner().Find(path);
        if (!found) {
            // The path goes into the message, so a renamed or moved object can be told from the
            // failure alone.
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    static std::string TextOf(const std::string& path)
    {
        return InPopup(path).RequireComponent<CustomText>().GetText();
    }

    /// The squad's soldiers, in the order of their places.
    std::vector<uint32_t> Squad() const { return context->soldierTeamData.SoldierIds(); }

    /// The soldiers that the collection's pool shows, in order.
    static std::vector<uint32_t> Collection()
    {
        std::vector<uint32_t> shown;
        for (const Ref<SceneObject>& tile : InPopup("Root/Collection/Grid").Children()) {
            // Inactive tiles stay children of the grid and must not count as shown.
            if (tile->IsActiveSelf()) {
                shown.push_back(tile->RequireComponent<ClickablePortraitWidget>().SoldierId());
            }
        }
        return shown;
    }

    bool IsUnlocked(uint32_t soldierId) const { return Contains(session.unlockedSoldiersIdsSortByPower, soldierId); }

    // References to the shared models, not copies: the id that the tap stores is read through
    // `session`, and the second test writes one there for the popup to pick up.
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
};

TEST_F(TeamBonusPopupTest, AFactionBonusShowsTheSquadsShareTheTiersAndEverySoldierOfTheFaction)
{
    ASSERT_TRUE(context);
    TeamBonusIconWidget& icon = Icon("Faction");
    OpenFrom(icon);
    ASSERT_EQ(session.selectedTeamBonus, icon.BonusId());
    const TeamBonusConfig& bonus = *soldiers.teamBonusesById.At(icon.BonusId());
    const std::string faction = soldiers.layersById.At(bonus.layerIdCrc).name;

    // The squad's places, in the order the loadout keeps, lit for the soldiers who count; the places past the squad
    // are empty.
    std::vector<uint32_t> squad = Squad();
    // At least one place must stay empty, or the check of empty places below would never run.
    ASSERT_LT(Count(squad), 5);
    std::vector<uint32_t> shown;
    int counted = 0;
    for (int slot = 0; slot < 5; ++slot) {
        const auto& portrait = InPopup("Root/Squad/Portraits/Soldier" + std::to_string(slot + 1))
                                   .RequireComponent<TeamBonusSoldierPortraitWidget>();
        const uint32_t soldierId = portrait.SoldierId();
        if (slot >= Count(squad)) {
            EXPECT_EQ(soldierId, 0u) << "place " << slot + 1;
            continue;
        }
        shown.push_back(soldierId);
        counted += soldiers.soldiersById.At(soldierId)->factionId == bonus.layerIdCrc ? 1 : 0;
    }
    // Sorting both lists makes this a check of who is shown, not of who stands where.
    std::ranges::sort(squad);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, squad);
    // Without a soldier who counts, the check of the shown number would prove little.
    ASSERT_GT(counted, 0);
    EXPECT_EQ(TextOf("Root/Squad/Count/Value"), std::to_string(counted));

    // Each tier's threshold; the reached ones read lit.
    const std::vector<int> thresholds = {bonus.t1Threshold, bonus.t2Threshold, bonus.t3Threshold};
    for (int tier = 1; tier <= 3; ++tier) {
        EXPECT_EQ(TextOf("Root/Tiers/Tier" + std::to_string(tier) + "/Threshold/Shape/Count"),
                  std::to_string(thresholds[tier - 1]));
    }

    // Every soldier of the faction, owned or not, the unlocked ones first.
    const std::vector<uint32_t> listed = Collection();
    ASSERT_EQ(listed, Popup()->SoldiersWithBonus());
    int ofFaction = 0;
    // Counted from the session's soldiers, independently of the popup's own list, so a soldier
    // missing from both the tiles and that list is still noticed.
    for (const Ref<SoldierProgression>& soldier : session.allSoldiers) {
        ofFaction += soldiers.soldiersById.At(soldier->soldierId)->factionId == bonus.layerIdCrc ? 1 : 0;
    }
    EXPECT_EQ(Count(listed), ofFaction);
    // Everything from the first locked soldier on must be locked: unlocked, unlocked, locked
    // passes, while unlocked, locked, unlocked fails. With nobody locked the range is empty and
    // the check holds.
    const auto firstLocked = std::ranges::find_if(listed, [&](uint32_t id) { return !IsUnlocked(id); });
    EXPECT_TRUE(std::all_of(firstLocked, listed.end(), [&](uint32_t id) { return !IsUnlocked(id); }));
    // Fails if the list starts with a locked soldier, and also if it is empty, as both iterators
    // are then the end.
    EXPECT_NE(firstLocked, listed.begin());

    EXPECT_NE(TextOf("Root/Collection/Title").find(Unicode::ToUpper(Localization::Get(faction))), std::string::npos);
    EXPECT_NE(TextOf("Root/Header/SubTitle").find(Unicode::ToUpper(Localization::Get(faction))), std::string::npos);

    // Both shapes of screen, with no raw key on show.
    const std::filesystem::path folder = Testing::BuildPath("screens");
    std::filesystem::create_directories(folder);
    // The first pair is spelled out so that the list's type can be deduced; the second converts to
    // it.
    for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.5);
        Global<RenderSystem>().SaveScreenshot(folder / (std::string("team-bonus-") + shape + ".png"));
        for (CustomText* text : Popup()->Owner().GetComponentsInChildren<CustomText>()) {
            // An underscore gives away a key without a text, such as
            // SOLDIER_FORMATION_BONUS_TRAIT. Hidden texts are left out, as the player doesn't see
            // them.
            if (text->Owner().IsActiveInHierarchy()) {
                EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
            }
        }
    }
}

TEST_F(TeamBonusPopupTest, ATraitBonusSaysSoAndAnUnknownBonusLeavesThePopupEmpty)
{
    ASSERT_TRUE(context);
    OpenFrom(Icon("Trait"));
    EXPECT_EQ(TextOf("Root/Header/SubTitle"), Unicode::ToUpper("SOLDIER_FORMATION_BONUS_TRAIT"_key.Get()));
    EXPECT_FALSE(Collection().empty());
    Popup()->Close();
    // The first popup must be gone before the next opens, or the wait further down could be met by
    // the old one.
    ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; }));

    // No icon stands for this id, so it is put straight into the session and the popup is opened
    // without a tap.
    session.selectedTeamBonus = 12345;
    TeamBonusPopup::Open();
    ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShowed(); }));
    EXPECT_TRUE(Collection().empty());
    EXPECT_TRUE(Popup()->SoldiersWithBonus().empty());
}

} // namespace
} // namespace Halberd
