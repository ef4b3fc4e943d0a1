#pragma once

#include "base/math/Random.h"
#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/audio/SoundInstance.h"

namespace Engine {

/// Plays the events of the loaded banks by path, as Global<SoundSystem>(). It behaves the same with no sound device.
class SoundSystem final : public Object
{
public:
    SoundSystem();

    /// Replaces a bank of the same name, which keeps the file, and sets the levels of buses that it gives. Throws a
    /// FormatError, naming the bank, when its bytes are damaged.
    void LoadBank(const std::string& name, const Ref<const TextAsset>& file);
    bool IsBankLoaded(std::string_view name) const { return _banksByName.Contains(name); }

    /// Null when no loaded bank has the event. The path begins with "event:/".
    Ref<SoundInstance> CreateInstance(std::string_view path) const;

    /// False when no loaded bank has the event.
    bool PlayOneShot(std::string_view path) const;

    /// Null when no loaded bank knows the bus.
    SoundBus* FindBus(std::string_view path) const;

    /// Stops the events of the bus and of the buses beneath it.
    void StopAll(const SoundBus& bus, SoundStop mode) const;

    /// The global parameters of the loaded banks.
    SoundParameterSet parameters;
    Event<SoundInstance&> instanceStarted;

private:
    friend class SoundInstance;

    void OnStarted(SoundInstance& instance);
    void Advance(float seconds);

    OrderedMap<std::string, Ref<SoundBank>> _banksByName;
    std::vector<Ref<SoundInstance>> _playing;

    /// Apart from the game's generator, so that which sounds are loaded never changes the course of a battle.
    Random _random;
};

} // namespace Engine
