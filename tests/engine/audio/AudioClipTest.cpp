/*
 * Builds wave files byte by byte and checks what AudioClip makes of them: samples kept or mixed to
 * mono, written back, read in place from a bank, or refused. WaveFile nests its parts through
 * Chunk, FromWave wraps the bytes in a TextAsset, and SamplesOf reads a clip back for comparison.
 */
#include "engine/audio/AudioClip.h"
#include "support/engine/EngineTest.h"

#include <cstring>

namespace Engine {
namespace {

// The size is copied as the machine holds it, which matches the format on little-endian machines.
// No pad byte follows a body of odd length; the bodies built here are even.
std::string Chunk(std::string_view id, std::string_view body)
{
    const auto size = static_cast<uint32_t>(body.size());
    std::string chunk(id);
    chunk.append(reinterpret_cast<const char*>(&size), sizeof(size));
    return chunk.append(body);
}

/// A plain 16-bit wave file of `channels` interleaved channels.
std::string WaveFile(uint16_t channels, const std::vector<int16_t>& interleaved)
{
    const uint32_t rate = 8000;
    const uint16_t bytesPerFrame = channels * sizeof(int16_t);
    // For two channels a frame takes 4 bytes and a second 32000.
    const uint32_t bytesPerSecond = rate * bytesPerFrame;
    std::string format(16, '\0');
    const uint16_t encoding = 1;
    const uint16_t bits = 16;
    std::memcpy(format.data(), &encoding, 2);
    std::memcpy(format.data() + 2, &channels, 2);
    std::memcpy(format.data() + 4, &rate, 4);
    std::memcpy(format.data() + 8, &bytesPerSecond, 4);
    std::memcpy(format.data() + 12, &bytesPerFrame, 2);
    std::memcpy(format.data() + 14, &bits, 2);
    const std::string samples(reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(int16_t));
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

Ref<AudioClip> FromWave(std::string wave)
{
    const Ref<TextAsset> file = New<TextAsset>(std::move(wave));
    return AudioClip::FromWave(file, file->Bytes());
}

std::vector<int16_t> SamplesOf(const AudioClip& clip)
{
    std::vector<int16_t> samples;
    for (size_t index = 0; index < clip.SampleCount(); ++index) {
        samples.push_back(clip.Sample(index));
    }
    return samples;
}

TEST(AudioClipTest, ReadsMonoAsItCameAndMixesSeveralChannelsIntoOne)
{
    const std::vector<int16_t> mono = {0, 1, -1, 32767, -32768, 1234};
    EXPECT_EQ(SamplesOf(*FromWave(WaveFile(1, mono))), mono);
    EXPECT_EQ(SamplesOf(*FromWave(New<AudioClip>(mono, 8000)->ToWave())), mono);

    // The mean of each frame, rounded toward zero; a last frame cut short is left out.
    const std::vector<int16_t> stereo = {100, 300, -5, -2, 32767, 32767, -32768, -32768, 7};
    // -5 and -2 have the mean -3.5, which becomes -3. The two loudest frames need a sum wider than
    // 16 bits, or they would wrap around.
    EXPECT_EQ(SamplesOf(*FromWave(WaveFile(2, stereo))), (std::vector<int16_t>{200, -3, 32767, -32768}));
    EXPECT_EQ(SamplesOf(*FromWave(WaveFile(3, {3, 3, 4, -9, 0, 0}))), (std::vector<int16_t>{3, -3}));
}

TEST(AudioClipTest, AClipOfABankPlaysItsSamplesWhereTheyLieAndKeepsTheBank)
{
    // After a line of odd length, as a bank's header may be, so that the samples lie on no even address.
    const std::vector<int16_t> mono = {7, -7, 32767, -32768, 300};
    const std::string wave = WaveFile(1, mono);
    Ref<TextAsset> bank = New<TextAsset>("{}\n" + wave);
    const Ref<AudioClip> clip = AudioClip::FromWave(bank, bank->Bytes().substr(3));
    // From here on the clip's own hold on the bank has to keep alive the bytes it reads.
    bank = nullptr;

    EXPECT_EQ(SamplesOf(*clip), mono);
    EXPECT_EQ(clip->ToWave(), wave);
}

TEST(AudioClipTest, RefusesWhatIsNoPlainWaveFile)
{
    EXPECT_THROW(FromWave("RIFF"), FormatError);
    EXPECT_THROW(FromWave(WaveFile(0, {})), FormatError);
    // The first 30 bytes end inside the format chunk, whose 16 bytes begin after 20 bytes of
    // headers.
    EXPECT_THROW(FromWave(WaveFile(1, {1, 2}).substr(0, 30)), FormatError);
}

} // namespace
} // namespace Engine
