#include "platform/audio/SpeakerOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Engine {
namespace {

/// Together a tenth of a second: short enough for a click to feel prompt, and long enough to bridge a slow frame.
constexpr int BLOCK_FRAMES = 441;
constexpr int BLOCK_COUNT = 10;

/// Streams the mix through one OpenAL source, in blocks of equal length.
class SpeakerOutput final : public AudioOutput
{
public:
    SpeakerOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context)
    {
        alcMakeContextCurrent(_context);
        alGenSources(1, &_source);
        alGenBuffers(BLOCK_COUNT, _buffers.data());
        _freeBuffers.assign(_buffers.begin(), _buffers.end());
    }

    ~SpeakerOutput() override
    {
        alDeleteSources(1, &_source);
        alDeleteBuffers(BLOCK_COUNT, _buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    int FramesWanted(int) override
    {
        for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
        }
        return static_cast<int>(_freeBuffers.size()) * BLOCK_FRAMES;
    }

    void Submit(std::span<const Frame> frames) override
    {
        for (; frames.size() >= BLOCK_FRAMES && !_freeBuffers.empty(); frames = frames.subspan(BLOCK_FRAMES)) {
            const ALuint buffer = _freeBuffers.back();
            _freeBuffers.pop_back();
            alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(), BLOCK_FRAMES * sizeof(Frame), SAMPLE_RATE);
            alSourceQueueBuffers(_source, 1, &buffer);
        }

        // A source stops by itself whenever it runs dry.
        if (SourceValue(AL_SOURCE_STATE) != AL_PLAYING) {
            alSourcePlay(_source);
        }
    }

private:
    int SourceValue(ALenum name) const
    {
        ALint value = 0;
        alGetSourcei(_source, name, &value);
        return value;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    ALuint _source = 0;
    std::array<ALuint, BLOCK_COUNT> _buffers = {};
    std::vector<ALuint> _freeBuffers;
};

} // namespace

void QuietenSpeakers()
{
    constexpr int KEEPS_ANY_SET = 0;
    // A machine without sound is nothing to complain about, but the library and ALSA beneath it would.
    setenv("ALSOFT_LOGLEVEL", "0", KEEPS_ANY_SET);
    if (!std::filesystem::exists("/dev/snd")) {
        setenv("ALSOFT_DRIVERS", "pipewire,pulse", KEEPS_ANY_SET);
    }
}

std::unique_ptr<AudioOutput> OpenSpeakers()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SpeakerOutput>(device, context);
}

} // namespace Engine
