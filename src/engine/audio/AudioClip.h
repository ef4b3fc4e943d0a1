#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>

namespace Engine {

/// One channel of sound. Stored as a 16-bit ".wav" file.
class AudioClip final : public Asset
{
    DECLARE_TYPE(AudioClip, Asset);

public:
    static AssetList Read(AssetFile file) { return {FromWave(file.bytes)}; }

    /// Throws a FormatError unless the bytes are a 16-bit wave file. Several channels are mixed into one.
    static Ref<AudioClip> FromWave(std::string_view bytes);
    std::string ToWave() const;

    /// `sampleRate` is in hertz, and above 0.
    AudioClip(std::vector<int16_t> samples, int sampleRate);

    const std::vector<int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }

    /// Seconds.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

private:
    std::vector<int16_t> _samples;
    int _sampleRate;
};

} // namespace Engine
