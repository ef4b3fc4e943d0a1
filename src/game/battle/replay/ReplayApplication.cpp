/*
 * Swaps, resets and disposes the one replay model of the process; Reset and Dispose do nothing
 * when none is loaded.
 */
#include "game/battle/replay/ReplayApplication.h"

#include "base/log/Console.h"
#include "base/object/Global.h"

namespace Halberd {

ReplayApplication& ReplayApplication::instance()
{
    return Global<ReplayApplication>();
}

void ReplayApplication::LoadReplayModel(const Ref<IReplay>& replay)
{
    if (_replay) {
        Console::Warning("You have overwrite the current replay model, if this is not an expected behaviour, you might "
                         "take a look why.");
        _replay->Dispose();
    }
    // The new model must not be empty, as it is initialised at once, after the old one has been
    // disposed.
    _replay = replay;
    _replay->Initialize();
}

void ReplayApplication::Reset()
{
    if (const Ref<IReplay> replay = instance()._replay) {
        replay->Reset();
    }
}

void ReplayApplication::Dispose()
{
    if (const Ref<IReplay> replay = std::move(instance()._replay)) {
        replay->Dispose();
    }
}

} // namespace Halberd
