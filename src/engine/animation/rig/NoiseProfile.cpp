#include "engine/animation/rig/NoiseProfile.h"

namespace Engine {
namespace {

/// Each axis of each band swings on a channel of its own. Those of the rotation start well past the position's.
constexpr std::uint32_t FIRST_ROTATION_CHANNEL = 1000;

/// -1 to 1, with no pattern from one knot or channel to the next.
float KnotValue(int knot, std::uint32_t channel)
{
    std::uint32_t bits = static_cast<std::uint32_t>(knot) * 0x9E3779B9u + (channel + 1) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

float Swing(float time, std::uint32_t channel)
{
    // Shifted, so that the channels do not all turn at the same moments.
    const float shifted = time + KnotValue(-1, channel);
    const int knot = Math::FloorToInt(shifted);
    return Math::SmoothStep(KnotValue(knot, channel), KnotValue(Math::WrappingAdd(knot, 1), channel),
                            shifted - static_cast<float>(knot));
}

Vector3 Sum(const std::vector<NoiseBand>& bands, float time, std::uint32_t channel)
{
    Vector3 sum;
    for (const NoiseBand& band : bands) {
        for (int axis = 0; axis < Vector3::length(); ++axis) {
            sum[axis] += band.amplitude[axis] * Swing(time * band.frequency, channel++);
        }
    }
    return sum;
}

} // namespace

void NoiseBand::Describe(TypeBuilder<NoiseBand>& type)
{
    type.Field("amplitude", &NoiseBand::amplitude);
    type.Field("frequency", &NoiseBand::frequency);
}

void NoiseProfile::Describe(TypeBuilder<NoiseProfile>& type)
{
    type.Field("position", &NoiseProfile::position);
    type.Field("rotation", &NoiseProfile::rotation);
}

Vector3 NoiseProfile::PositionAt(float time) const
{
    return Sum(position, time, 0);
}

Vector3 NoiseProfile::RotationAt(float time) const
{
    return Sum(rotation, time, FIRST_ROTATION_CHANNEL);
}

} // namespace Engine
