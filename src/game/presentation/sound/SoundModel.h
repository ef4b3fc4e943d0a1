#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/presentation/sound/AudioSound.h"

namespace Halberd {

/// Owns the game's buses and one sound for each event path. It is READY once the buses exist. Paths are without
/// "event:/".
class SoundModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(SoundModel, AbstractStateModel);

public:
    /// "event:/Empty" stands in for an event that no bank has. Null when that is missing too.
    static Ref<SoundInstance> CreateInstance(const std::string& path);
    static Ref<SoundInstance> CreateEmptyInstance();

    /// True for every key until it has been unsilenced once on this device.
    static bool IsMarkedAsSilenced(const std::string& key);
    static void MarkAsUnsilenced(const std::string& key);

    void InitBus();

    // These three log an error and give null before InitBus. The first request for a path decides its kind and its bus.
    AudioBus* GetAudioBusFromType(AudioBusType busType) const;
    AudioSound* GetAudioSound(const std::string& path, AudioBusType busType);
    AudioSound* GetWeaponAutoAudioSound(const std::string& path, AudioBusType busType);

    void StopAllSounds();

    void GetAlliesParameters(const std::string& totalAllyPath, const std::string& pourcentWomanAllyPath);
    void UpdateAlliesValues(float menAllyCount, float womenAllyCount);

private:
    template <class Sound, class... Extra>
    AudioSound* GetOrCreateSound(const std::string& path, AudioBusType busType, Extra... extra);
    /// Beneath the bus added before whose path its own continues.
    void AddBus(AudioBusType type, std::string path, int limit);

    OrderedMap<std::string, Ref<AudioSound>> _eventPathToAudioSound;
    OrderedMap<AudioBusType, Ref<AudioBus>> _busEnumToBus;
    // The names of two global parameters; empty while they have not been found.
    std::string _totalAllyParameter;
    std::string _pourcentWomenAllyParameter;
};

} // namespace Halberd
