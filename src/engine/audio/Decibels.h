#pragma once

/// Loudness in decibels, against full scale or as the ratio of two levels: a gain of 1 is 0 dB, 2 about +6 dB and a
/// half about -6 dB.
namespace Engine::Decibels {

/// Of an amplitude against full scale, or of the ratio of two, such as a gain.
float FromGain(float gain);
/// Of a mean square, a power: a steady level of 1 is 0 dB.
float FromPower(double power);
/// The gain that makes a sound so many decibels louder, or quieter for a negative number.
float ToGain(float decibels);

} // namespace Engine::Decibels
