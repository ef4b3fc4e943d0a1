#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/TextAsset.h"

#include <cstdint>
#include <cstring>

namespace Engine {

/// One channel of sound. Stored as a 16-bit ".wav" file.
///
/// A clip keeps the file that it was read from and plays its samples where they lie in it, so that a bank of seconds
/// of sound is not copied again when it is loaded.
class AudioClip final : public Asset
{
    DECLARE_TYPE(AudioClip, Asset);

public:
    static AssetList Read(AssetFile file);

    /// Throws a FormatError unless `wave`, which lies in the bytes of `file`, is a 16-bit wave file. Several channels
    /// are mixed into one.
    static Ref<AudioClip> FromWave(Ref<const TextAsset> file, std::string_view wave);
    std::string ToWave() const;

    /// `sampleRate` is in hertz, and above 0.
    AudioClip(const std::vector<int16_t>& samples, int sampleRate);

    /// `samples` are 16-bit and little-endian, and lie in the bytes of `file`.
    AudioClip(Ref<const TextAsset> file, std::string_view samples, int sampleRate);

    size_t SampleCount() const { return _samples.size() / sizeof(int16_t); }

    /// `index` is below SampleCount(). The samples of a file need not be aligned, so each is copied out.
    int16_t Sample(size_t index) const
    {
        int16_t sample;
        std::memcpy(&sample, _samples.data() + index * sizeof(int16_t), sizeof(sample));
        return sample;
    }

    int SampleRate() const { return _sampleRate; }

    /// Seconds.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(_sampleRate); }

private:
    Ref<const TextAsset> _file;
    std::string_view _samples;
    int _sampleRate;
};

} // namespace Engine
