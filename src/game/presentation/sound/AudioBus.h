#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"
#include "engine/audio/SoundBus.h"
#include "game/presentation/sound/AudioBusType.h"

#include <string>
#include <vector>

namespace Halberd {

/// One of the game's buses: the mixer's bus, and what has been played on it.
class AudioBus final : public Object
{
public:
    static constexpr int NO_LIMIT = -1;

    AudioBus(AudioBusType busEnum, std::string busPath, int concurentLimit);

    void Play(std::string path) { lastKey = std::move(path); }

    /// 1 when no bank declares the bus.
    float Volume() const { return bus ? bus->volume : 1; }
    void SetVolume(float volume);
    void Mute(bool mute);

    /// Fades out all that plays here and on the buses beneath.
    void StopAllEvent();

    const AudioBusType busEnum;
    const std::string busPath;
    /// The event that was started last; empty when there is none.
    std::string lastKey;
    /// Above 0, a new event first stops all others.
    const int concurentEventLimit;
    int eventCount = 0;
    const Handle<SoundBus> bus;
    std::vector<Ref<AudioBus>> child;
};

} // namespace Halberd
