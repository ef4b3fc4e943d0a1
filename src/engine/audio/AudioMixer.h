#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/audio/Voice.h"

namespace Engine {

/// Mixes every voice once a frame, in real time, as Global<AudioMixer>().
class AudioMixer final : public Object
{
public:
    AudioMixer();

    /// The mixer holds the voice until it has finished.
    Ref<Voice> Play(Ref<AudioClip> clip);
    int VoiceCount() const;

    /// Creates the bus, and those above it, on first use. "bus:/" is above all others.
    SoundBus& Bus(std::string_view path);
    SoundBus* FindBus(std::string_view path) const;

    /// Raised before each mix, with the seconds since the last.
    Event<float> mixing;

private:
    void Mix();

    OrderedMap<std::string, Ref<SoundBus>> _busesByPath;
    std::vector<Ref<Voice>> _voices;
    std::vector<AudioOutput::Frame> _mix;

    /// The part of a frame that the last mix left over.
    double _pendingFrames = 0;
};

} // namespace Engine
