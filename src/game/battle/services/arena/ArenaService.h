#pragma once

#include "framework/game/Service.h"
#include "game/battle/arena/ArenaCommands.h"

namespace Halberd {

/// Tells the arena model that a preset of the arena is in place.
class ArenaService final : public Service
{
    DECLARE_TYPE(ArenaService, Service);

public:
    ArenaService();

private:
    void ArenaPresetActivated(const ActivateArenaPresetCommand& command);
};

} // namespace Halberd
