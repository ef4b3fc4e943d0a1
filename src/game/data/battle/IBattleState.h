#pragma once

#include "base/object/Ref.h"
#include "game/data/battle/BattleStateType.h"

namespace Quillon {
class Timer;
}

namespace Halberd {

/// What BattleModel asks of the current state of the battle's state machine. A class that implements it also derives
/// from Object.
class IBattleState
{
public:
    virtual ~IBattleState() = default;

    virtual BattleStateType Id() const = 0;

    /// Empty for a state that counts no time.
    virtual Ref<Quillon::Timer> GetTimer() const = 0;
};

} // namespace Halberd
