#pragma once

#include "support/game/ServedGameTest.h"

namespace Halberd {
struct ManualSetup;
}

namespace Testing {

/// The QA tool logged in to the game's own server, with its scenes, waiting in its manual set-up.
class QaToolBattleTest : public ServedGameTest
{
protected:
    QaToolBattleTest();

    /// The first campaign mission, with the first soldiers of the configuration in the player's first slots, armed as
    /// a new recruit is: what a tester leaves before validating.
    static ManualSetup& SetUpFirstMission(int soldierCount);

    /// Validates the set-up and runs until its battle runs.
    void ValidateUntilTheBattleRuns();
};

} // namespace Testing
