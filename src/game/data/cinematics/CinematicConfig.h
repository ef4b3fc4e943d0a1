#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Halberd {

/// A cinematic in which the squad arrives in an arena.
struct CinematicConfig
{
    uint32_t id = 0;
    std::string configId;

    /// Seconds.
    float duration = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;

    std::string soldierAnimation;
    std::string soundEventPath;
    std::vector<std::string> staticPropsPath;
    std::vector<std::string> animatedPropsPath;

    /// Which props of either list are vehicles.
    std::vector<int> staticVehiculeIndexes;
    std::vector<int> animatedVehiculeIndexes;
};

/// How one arena places a cinematic.
struct ArenaCinematicInfo
{
    /// The id of its CinematicConfig.
    uint32_t cinematicKey = 0;
    Vector3 offset = Math::ZERO;
    bool flip = false;
};

} // namespace Halberd
