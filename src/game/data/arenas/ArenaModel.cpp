/*
 * Chooses the battle's arena and preset, counts the visit and then announces the arena, so
 * listeners find the model up to date.
 */
#include "game/data/arenas/ArenaModel.h"

#include "game/data/arenas/ArenaConfigModel.h"

namespace Halberd {

void ArenaModel::EnterArena(int index, const ArenaConfigModel& arenas, std::string_view arenaPreset)
{
    // Looked up first, so that an unknown index throws before any state has changed.
    const Ref<ArenaConfig> arena = arenas.arenasById.At(index);
    const std::optional<ArenaPresetType> forcedPreset = TryParseEnum<ArenaPresetType>(arenaPreset);
    ++_arenaIndexToCount.GetOrAdd(index);
    _currentArena = arena;
    _currentArenaPreset = forcedPreset ? *forcedPreset : arena->GetRandomWeightedPreset();
    currentArenaEntered.Execute(*arena);
}

void ArenaModel::Reset()
{
    // The current arena, its preset and the visit counts survive a reset.
    AbstractStateModel::Reset();
    currentArenaEntered.Dispose();
}

void ArenaModel::Destroy()
{
    currentArenaEntered.Dispose();
    SetState(Tessel::ModelState::DESTROY);
}

} // namespace Halberd
