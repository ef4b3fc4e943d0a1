#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// An event is of one kind, although the values would combine.
enum class EventKind
{
    DAILY_FARM = 1,
    GOLDEN_KEY = 2,
    POINTS = 4,
    LEADERBOARD = 8,
    NEW_SOLDIER = 16,
    SOLDIER_FARM = 32,
    PERMANENT = 64,
    RAID = 128,
    PRESTIGE = 256,
    GUILD_EVENT = 512,
};
ENUM_NAMES(EventKind, DAILY_FARM, GOLDEN_KEY, POINTS, LEADERBOARD, NEW_SOLDIER, SOLDIER_FARM, PERMANENT, RAID, PRESTIGE,
           GUILD_EVENT)

/// What an event's progress is measured in.
enum class EventMetaType
{
    CLASSIC_PVE,
    POINTS,
    POINTS_LEADERBOARD
};
ENUM_NAMES(EventMetaType, CLASSIC_PVE, POINTS, POINTS_LEADERBOARD)

/// When a battle uses up an attempt.
enum class EventEnergyCost
{
    FREE,
    FEE,
    FEE_IF_WIN
};
ENUM_NAMES(EventEnergyCost, FREE, FEE, FEE_IF_WIN)

} // namespace Halberd
