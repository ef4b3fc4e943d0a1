/*
 * Filters and sorts the soldier collection by events and reads the resulting list from the
 * player's session. The fixture picks up to three real soldiers from the loaded configuration,
 * records them as the player's and fills the roster around them. A filter event sets what is
 * shown, and a later sort works on that same choice, so the order in which a test sends them
 * matters.
 */
#include "base/containers/Lists.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "support/game/GameTest.h"
#include "support/game/Roster.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

class SoldierCollectionControllersTest : public Testing::GameTest
{
protected:
    SoldierCollectionControllersTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        for (const auto& [id, soldier] : Get<SoldiersConfigModel>().soldiersById) {
            // Characters the player cannot have and dummies are left out, so the lock test can
            // compare its list with these ids alone.
            if (!soldier->isNpc && !SoldierConfigHelper::IsDummyConfig(id) && owned.size() < 3) {
                owned.push_back(id);
            }
        }
        for (const uint32_t soldierId : owned) {
            player.soldierIdToSoldierProgression.Set(soldierId, New<SoldierProgression>());
            player.soldierIdToSoldierProgression.At(soldierId)->soldierId = soldierId;
        }
        Testing::FillRoster(player, session);
    }

    static void ApplyFilter(Ids layerIds, bool filterLock)
    {
        Send<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, std::move(layerIds), filterLock);
    }

    /// The shown list without the dummies, which always come first.
    Ids Shown()
    {
        const Ids& shown = session.SortedSoldierIds();
        // Everything before the first real soldier is a dummy by definition, so the check only has
        // to prove that none follows. The result is a copy, which later events leave as it is.
        const auto firstReal = std::ranges::find_if_not(shown, SoldierConfigHelper::IsDummyConfig);
        EXPECT_TRUE(std::none_of(firstReal, shown.end(), SoldierConfigHelper::IsDummyConfig));
        return Ids(firstReal, shown.end());
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    Ids owned;
};

TEST_F(SoldierCollectionControllersTest, TheLockHidesWhatIsNotOwnedAndASortKeepsTheFilter)
{
    // Counts the signals: two filters and one sort make the 3 expected at the end.
    int sortings = 0;
    session.soldierIdsSorted.Bind({&session, [&] { ++sortings; }});

    ApplyFilter({}, false);
    EXPECT_GT(Shown().size(), owned.size());
    ApplyFilter({}, true);
    Ids shown = Shown();
    // Only the set of soldiers matters at this point, so both sides are brought into the same
    // order.
    std::ranges::sort(shown);
    Ids expected = owned;
    std::ranges::sort(expected);
    EXPECT_EQ(shown, expected);

    Send<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::NAME);
    EXPECT_EQ(session.soldierCollectionSortingType, SoldierSorting::NAME);
    EXPECT_TRUE(session.soldierCollectionFilterLock);
    // Takes the configured order by name and drops what is not owned. Nothing is sorted here,
    // because the order itself is under test.
    const Ids byName =
        Filter(Get<SoldiersConfigModel>().soldierIdsSortByName, [&](uint32_t id) { return Contains(owned, id); });
    EXPECT_EQ(Shown(), byName);
    EXPECT_EQ(sortings, 3);
}

TEST_F(SoldierCollectionControllersTest, TheSheetSwitchesOnlyBetweenTheTeamsSoldiers)
{
    // The team holds the first and third owned soldier, on grid places 1 and 4. The second is
    // owned but left out, so a filter by ownership alone would fail.
    player.GetPlayerLoadout(GameMode::DEFAULT, 0)->selectedSoldierByGridIndex = {{4, owned.at(2)}, {1, owned.at(0)}};
    // Shows the whole collection first, so that the short list below can only come from the second
    // filter.
    ApplyFilter({}, false);
    Send<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_UPGRADE_COLLECTION, Ids(), true);

    Ids team = session.SortedSoldierIds();
    std::ranges::sort(team);
    // The ids were picked in the configuration's order, which need not be ascending, hence min and
    // max.
    EXPECT_EQ(team, (Ids{std::min(owned.at(0), owned.at(2)), std::max(owned.at(0), owned.at(2))}));
}

} // namespace
} // namespace Halberd
