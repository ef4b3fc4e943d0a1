#include "engine/audio/Decibels.h"

#include <cmath>

namespace Engine::Decibels {
namespace {

/// An amplitude ten times as large is this many decibels louder, and so is a power a hundred times as large.
constexpr float PER_DECADE_OF_AMPLITUDE = 20;
constexpr double PER_DECADE_OF_POWER = 10;

} // namespace

float FromGain(float gain)
{
    return PER_DECADE_OF_AMPLITUDE * std::log10(gain);
}

float FromPower(double power)
{
    return static_cast<float>(PER_DECADE_OF_POWER * std::log10(power));
}

float ToGain(float decibels)
{
    return std::pow(10.0f, decibels / PER_DECADE_OF_AMPLITUDE);
}

} // namespace Engine::Decibels
