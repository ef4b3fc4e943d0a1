/*
 * Requests the bundles of a weapon for a newly created soldier that does not have it, and checks
 * that two log lines tell of it and the callback stays silent.
 */
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class BundlesFetchingServiceTest : public GameTest
{
};

TEST_F(BundlesFetchingServiceTest, AWeaponTheSoldierLacksIsReportedAndNothingIsFetched)
{
    Get<TutorialModel>().SetForcedTutorialComplete(false, false);
    const auto soldier = New<SoldierConfig>();
    bool loaded = false;
    GameAccessor::Dispatch(RequireWeaponBundlesCommand(*soldier, 42, {soldier.Get(), [&] { loaded = true; }}));
    // The command is dispatched, so frames must run before its effects are checked.
    RunFrames(2);

    EXPECT_FALSE(loaded);
    EXPECT_EQ(console.Take("doesn't have weapon 42"), 1);
    EXPECT_EQ(console.Take("Cannot load weapon 42"), 1);
}

} // namespace
} // namespace Testing
