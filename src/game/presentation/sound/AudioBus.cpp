/*
 * Controls one bus of the sound system, looked up by path on construction, and the tree of buses
 * beneath it. Without a bus, volume and mute do nothing.
 */
#include "game/presentation/sound/AudioBus.h"

#include "base/object/Global.h"
#include "engine/audio/SoundSystem.h"

namespace Halberd {

AudioBus::AudioBus(AudioBusType busEnum, std::string busPath, int concurentLimit)
    : busEnum(busEnum),
      busPath(std::move(busPath)),
      concurentEventLimit(concurentLimit),
      bus(Global<SoundSystem>().FindBus(this->busPath))
{
}

void AudioBus::SetVolume(float volume)
{
    if (bus) {
        bus->volume = volume;
    }
}

void AudioBus::Mute(bool mute)
{
    if (bus) {
        bus->isMuted = mute;
    }
}

void AudioBus::StopAllEvent()
{
    // The bookkeeping is reset even without a bus, and the children are still stopped.
    eventCount = 0;
    lastKey.clear();
    if (bus) {
        Global<SoundSystem>().StopAll(*bus, SoundStop::FADE_OUT);
    }
    for (const Ref<AudioBus>& beneath : child) {
        beneath->StopAllEvent();
    }
}

} // namespace Halberd
