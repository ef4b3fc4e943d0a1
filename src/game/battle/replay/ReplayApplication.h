#pragma once

#include "game/battle/replay/Replay.h"

namespace Halberd {

/// When on, the battle's observers record every new agent into the current replay model. Off in every build.
inline constexpr bool IS_REPLAY_ENABLED = false;

/// The process's current replay model, which a viewer loads and the battle's observers record into.
class ReplayApplication
{
public:
    static ReplayApplication& instance();

    const Ref<IReplay>& replay() const { return _replay; }

    /// Disposes the model held before, with a warning, and initialises the new one.
    void LoadReplayModel(const Ref<IReplay>& replay);

    static void Reset();

    /// Holds no model afterwards.
    static void Dispose();

private:
    Ref<IReplay> _replay;
};

} // namespace Halberd
