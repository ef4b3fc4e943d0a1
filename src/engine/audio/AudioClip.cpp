/*
 * Converts between wave files and clips of one channel. Read moves the file's bytes into a
 * TextAsset, and FromWave finds the format and the samples in them by walking the chunks. Mono
 * samples stay where they are as a view, while several channels are averaged into a new buffer.
 * Either way the clip owns the TextAsset that its view points into. ToWave builds the file from
 * the inside out with Chunk.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Numbers are copied byte for byte from and to the file, which stores them little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr uint16_t PLAIN_SAMPLES = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;
constexpr uint32_t MAX_SAMPLE_RATE = 192'000;
constexpr size_t CHUNK_HEADER_SIZE = 8;

// Mirrors the start of the "fmt " chunk: the order and widths of the fields are the file's own,
// and they add up to 16 bytes without padding.
struct WaveFormat
{
    uint16_t encoding;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
};

template <class T>
T ReadAt(std::string_view bytes, size_t offset)
{
    if (offset + sizeof(T) > bytes.size()) {
        throw FormatError("The wave file is cut short");
    }
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Returns the body of the first chunk with this four-character id. Once the chunks run out, ReadAt
// throws, which is how the loop ends when the id is absent.
std::string_view FindChunk(std::string_view chunks, std::string_view id)
{
    while (true) {
        const size_t size = ReadAt<uint32_t>(chunks, id.size());
        // ReadAt has just proved that 8 bytes are there, so the subtraction cannot wrap below
        // zero.
        if (size > chunks.size() - CHUNK_HEADER_SIZE) {
            throw FormatError("The wave file is cut short");
        }
        if (chunks.starts_with(id)) {
            return chunks.substr(CHUNK_HEADER_SIZE, size);
        }
        // A chunk of odd size is followed by a pad byte: a size of 5 skips 8 + 5 + 1 = 14 bytes.
        // The last chunk may lack that byte, hence the limit.
        chunks.remove_prefix(std::min(chunks.size(), CHUNK_HEADER_SIZE + size + size % 2));
    }
}

/// Each frame of `samples` is the mean of its channels in `data`, which holds at least as many frames.
void MixDown(std::string_view data, uint16_t channels, std::vector<int16_t>& samples)
{
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        int64_t sum = 0;
        for (size_t channel = 0; channel < channels; ++channel) {
            sum += ReadAt<int16_t>(data, (frame * channels + channel) * sizeof(int16_t));
        }
        // The division rounds towards zero: 100 and -301 give -201 / 2 = -100.
        samples[frame] = static_cast<int16_t>(sum / channels);
    }
}

std::string ToBytes(const std::vector<int16_t>& samples)
{
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)};
}

std::string Chunk(std::string_view id, const void* data, size_t size)
{
    const uint32_t storedSize = static_cast<uint32_t>(size);
    std::string chunk(id);
    chunk.append(reinterpret_cast<const char*>(&storedSize), sizeof(storedSize));
    return chunk.append(static_cast<const char*>(data), size);
}

} // namespace

AssetList AudioClip::Read(AssetFile file)
{
    // The view is taken from the TextAsset, after the move, because that is where the bytes stay.
    const Ref<TextAsset> wave = New<TextAsset>(std::move(file.bytes));
    return {FromWave(wave, wave->Bytes())};
}

Ref<AudioClip> AudioClip::FromWave(Ref<const TextAsset> file, std::string_view wave)
{
    std::string_view chunks = FindChunk(wave, "RIFF");
    if (!chunks.starts_with("WAVE")) {
        throw FormatError("This is not a wave file");
    }
    chunks.remove_prefix(4);

    const WaveFormat format = ReadAt<WaveFormat>(FindChunk(chunks, "fmt "), 0);
    const bool isPlain = format.encoding == PLAIN_SAMPLES && format.bitsPerSample == BITS_PER_SAMPLE;
    if (!isPlain || format.channels == 0 || format.sampleRate == 0 || format.sampleRate > MAX_SAMPLE_RATE) {
        throw FormatError("Only plain 16-bit wave files can be played");
    }

    const std::string_view data = FindChunk(chunks, "data");
    const int sampleRate = static_cast<int>(format.sampleRate);
    if (format.channels == 1) {
        // Every sound of the game's own is mono, and its banks hold seconds of them: played where they lie.
        const size_t wholeSamples = data.size() / sizeof(int16_t);
        return New<AudioClip>(std::move(file), data.substr(0, wholeSamples * sizeof(int16_t)), sampleRate);
    }
    // An incomplete last frame is dropped: 10 bytes of stereo are 5 samples, which make 2 frames.
    std::vector<int16_t> samples(data.size() / sizeof(int16_t) / format.channels);
    MixDown(data, format.channels, samples);
    return New<AudioClip>(samples, sampleRate);
}

std::string AudioClip::ToWave() const
{
    const uint32_t rate = static_cast<uint32_t>(_sampleRate);
    const WaveFormat format = {PLAIN_SAMPLES, 1, rate, rate * 2, sizeof(int16_t), BITS_PER_SAMPLE};
    const std::string body =
        "WAVE" + Chunk("fmt ", &format, sizeof(format)) + Chunk("data", _samples.data(), _samples.size());
    // The headers take 44 bytes, so a clip of 3 samples gives a file of 50. Samples take two bytes
    // each, so no chunk here needs a pad byte.
    return Chunk("RIFF", body.data(), body.size());
}

// Relies on _file being declared before _samples, since the view is taken from the file just made.
AudioClip::AudioClip(const std::vector<int16_t>& samples, int sampleRate)
    : _file(New<TextAsset>(ToBytes(samples))), _samples(_file->Bytes()), _sampleRate(sampleRate)
{
}

AudioClip::AudioClip(Ref<const TextAsset> file, std::string_view samples, int sampleRate)
    : _file(std::move(file)), _samples(samples), _sampleRate(sampleRate)
{
}

} // namespace Engine
