/*
 * Holds the loaded banks and the instances that are sounding. LoadBank hands buses, levels and
 * ducks to the mixer and global parameters to the shared set. CreateInstance looks an event up by
 * path, and the instance reports back through OnStarted when it starts. The mixer's event then
 * drives Advance, which lets go of finished instances and moves the others on.
 */
#include "engine/audio/SoundSystem.h"

#include "base/containers/Lists.h"
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

namespace Engine {

SoundSystem::SoundSystem()
{
    Global<AudioMixer>().mixing.Add({this, &SoundSystem::Advance});
}

void SoundSystem::LoadBank(const std::string& name, const Ref<const TextAsset>& file)
{
    try {
        // Reading and checking come first, so damaged bytes throw before a bus, a parameter or the
        // loaded bank has changed.
        const Ref<SoundBank> bank = SoundBank::FromFile(file);
        for (const std::string& bus : bank->buses) {
            Global<AudioMixer>().Bus(bus);
        }
        for (const auto& [bus, level] : bank->levels) {
            Global<AudioMixer>().Bus(bus).level = level;
        }
        for (const auto& [bus, duck] : bank->ducks) {
            // The mixer finds the key by its path.
            Global<AudioMixer>().Bus(duck.under);
            Global<AudioMixer>().Bus(bus).duck = duck;
        }
        for (const auto& [path, event] : bank->events) {
            Global<AudioMixer>().Bus(event->bus);
        }
        // Parameters that are known already keep their values when a bank is loaded again.
        parameters.Add(bank->parameters);
        _banksByName.Set(name, bank);
    } catch (const Error& error) {
        throw FormatError(fmt::format("The sound bank '{}' is damaged: {}", name, error.what()));
    }
}

Ref<SoundInstance> SoundSystem::CreateInstance(std::string_view path) const
{
    // Where several banks have the same path, the first in the map's order is used.
    for (const auto& [name, bank] : _banksByName) {
        if (bank->events.Contains(path)) {
            return New<SoundInstance>(std::string(path), bank);
        }
    }
    return nullptr;
}

bool SoundSystem::PlayOneShot(std::string_view path) const
{
    // The local reference ends with this call, and the one in _playing keeps the sound going.
    const Ref<SoundInstance> instance = CreateInstance(path);
    if (instance) {
        instance->Start();
    }
    return instance != nullptr;
}

SoundBus* SoundSystem::FindBus(std::string_view path) const
{
    return Global<AudioMixer>().FindBus(path);
}

void SoundSystem::StopAll(const SoundBus& bus, SoundStop mode) const
{
    for (const Ref<SoundInstance>& instance : _playing) {
        if (instance->Bus().IsWithin(bus)) {
            instance->Stop(mode);
        }
    }
}

void SoundSystem::OnStarted(SoundInstance& instance)
{
    // A restarted instance may still be listed, and a second entry would advance its parameters
    // twice in each step.
    if (!Contains(_playing, &instance)) {
        _playing.emplace_back(&instance);
    }
    instanceStarted.Raise(instance);
}

void SoundSystem::Advance(float seconds)
{
    // Globals move first, so the instances' curves read this step's values.
    parameters.Advance(seconds);
    std::erase_if(_playing, [](const Ref<SoundInstance>& instance) { return !instance->IsPlaying(); });
    for (const Ref<SoundInstance>& instance : _playing) {
        instance->Advance(seconds);
    }
}

} // namespace Engine
