#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/arenas/ArenaConfig.h"

namespace Halberd {

class ArenaConfigModel;
class RenderConfig;

/// The arena of the battle at hand, and the preset in which it is shown.
class ArenaModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ArenaModel, AbstractStateModel);

public:
    /// `arenaPreset` forces the preset of exactly that name; with any other text one is drawn. Throws for an unknown
    /// arena.
    void EnterArena(int index, const ArenaConfigModel& arenas, std::string_view arenaPreset = {});

    const Ref<ArenaConfig>& CurrentArena() const { return _currentArena; }
    ArenaPresetType CurrentArenaPreset() const { return _currentArenaPreset; }

    /// How often each arena has been entered since the start.
    const OrderedMap<int, int>& ArenaIndexToCount() const { return _arenaIndexToCount; }

    void Reset() override;
    void Destroy() override;

    /// Written by whoever loads the preset.
    Ref<RenderConfig> currentRenderSettings;

    Signal<ArenaConfig&> currentArenaEntered;
    Signal<> arenaPresetActivated;

private:
    Ref<ArenaConfig> _currentArena;
    ArenaPresetType _currentArenaPreset = ArenaPresetType::DAY;
    OrderedMap<int, int> _arenaIndexToCount;
};

} // namespace Halberd
