#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// One smooth, irregular swing on each of three axes.
struct NoiseBand
{
    static void Describe(TypeBuilder<NoiseBand>& type);

    /// The most that it strays: world units for a position, degrees for a rotation.
    Vector3 amplitude;

    /// Changes of course in a second.
    float frequency = 1.0f;
};

/// The character of a camera's shake, as a sum of bands. It depends on the time alone and draws no random number.
class NoiseProfile final : public Asset
{
    DECLARE_TYPE(NoiseProfile, Asset);

public:
    static void Describe(TypeBuilder<NoiseProfile>& type);

    Vector3 PositionAt(float time) const;
    Vector3 RotationAt(float time) const;

    std::vector<NoiseBand> position;
    std::vector<NoiseBand> rotation;
};

} // namespace Engine
