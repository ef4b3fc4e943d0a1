/*
 * Plays a sound event as one voice for each layer and keeps their volumes up to date. Start makes
 * the voices and reports to SoundSystem, which from then on calls Advance until IsPlaying is
 * false. Volume is worked out in Advance alone, from the instance, the layer and the parameter
 * curves.
 */
#include "engine/audio/SoundInstance.h"

#include "base/containers/Lists.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSystem.h"

#include <algorithm>

namespace Engine {

// Members are initialised in the order of their declaration, and each of the last three reads the
// one before it, so that order must stay.
SoundInstance::SoundInstance(std::string path, Ref<SoundBank> bank)
    : _path(std::move(path)),
      _bank(std::move(bank)),
      _event(_bank->events.At(_path)),
      _bus(&Global<AudioMixer>().Bus(_event->bus))
{
    parameters.Add(_event->parameters);
}

void SoundInstance::Start()
{
    // Clearing the list only drops references, so the old voices are finished first.
    Stop(SoundStop::IMMEDIATE);
    _voices.clear();

    SoundSystem& system = Global<SoundSystem>();
    for (const SoundLayer& layer : _event->layers) {
        const int clip = layer.clips[system._random.Range(0, Count(layer.clips))];
        Voice& voice = *_voices.emplace_back(Global<AudioMixer>().Play(_bank->clips[clip]));
        voice.bus = _bus;
        voice.isLooping = _event->isLooping;
        // A spread of 0.1 gives a pitch from 0.9 to 1.1.
        voice.pitch = 1 + system._random.Range(-layer.pitchSpread, layer.pitchSpread);
        if (layer.delaySpread > 0) {
            voice.delay = system._random.Range(0.0f, layer.delaySpread);
        }
    }
    system.OnStarted(*this);
}

void SoundInstance::Stop(SoundStop mode)
{
    for (const Ref<Voice>& voice : _voices) {
        voice->Stop(mode == SoundStop::FADE_OUT ? _event->fadeOut : 0);
    }
}

bool SoundInstance::IsPlaying() const
{
    return std::ranges::any_of(_voices, [](const Ref<Voice>& voice) { return !voice->IsFinished(); });
}

void SoundInstance::Advance(float seconds)
{
    parameters.Advance(seconds);
    const SoundParameterSet& globals = Global<SoundSystem>().parameters;
    for (size_t index = 0; index < _voices.size(); ++index) {
        // Start adds the voices in the order of the layers, so one index serves both.
        const SoundLayer& layer = _event->layers[index];
        float gain = volume * layer.volume;
        for (const auto& [name, curve] : layer.volumeBy) {
            // The instance's own parameter wins over a global one of the same name, and a name
            // that neither has counts as 0.
            gain *= curve.Evaluate(parameters.Find(name).value_or(globals.Find(name).value_or(0)));
        }
        _voices[index]->volume = gain;
    }
}

} // namespace Engine
