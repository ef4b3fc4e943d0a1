#pragma once

#include "engine/audio/SoundParameterSet.h"
#include "engine/audio/Voice.h"

namespace Engine {

/// One playable use of a sound event. Letting go of a playing instance lets it play out.
class SoundInstance final : public Object
{
public:
    SoundInstance(std::string path, Ref<SoundBank> bank);

    const std::string& Path() const { return _path; }
    SoundBus& Bus() const { return *_bus; }

    /// Starts from the beginning, also when it is playing.
    void Start();
    void Stop(SoundStop mode);

    /// True until the last of it has faded.
    bool IsPlaying() const;

    float volume = 1;
    SoundParameterSet parameters;

private:
    friend class SoundSystem;

    void Advance(float seconds);

    std::string _path;
    Ref<SoundBank> _bank;
    Ref<SoundEvent> _event;
    Handle<SoundBus> _bus;

    /// One for each of the event's layers, once started.
    std::vector<Ref<Voice>> _voices;
};

} // namespace Engine
