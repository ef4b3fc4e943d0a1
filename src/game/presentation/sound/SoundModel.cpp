/*
 * Keeps one lasting sound for each requested event path and a small tree of buses for them to play
 * on. InitBus has to run before a sound is asked for, because each new sound is tied to a bus from
 * _busEnumToBus. Sounds are made on first request and stay in _eventPathToAudioSound, where later
 * requests and StopAllSounds find them. An event that cannot be found is logged and replaced by
 * the empty one.
 */
#include "game/presentation/sound/SoundModel.h"

#include "base/object/Global.h"
#include "engine/audio/SoundBus.h"
#include "engine/audio/SoundSystem.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/GameSoundEvents.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char WEAPON_PARAMETER[] = "Weapon";

std::string FindGlobalParameter(const std::string& name)
{
    if (Global<SoundSystem>().parameters.Find(name)) {
        return name;
    }
    LiveLogger::LogWarning("Can't find fmod global parameter " + name);
    return {};
}

} // namespace

Ref<SoundInstance> SoundModel::CreateInstance(const std::string& path)
{
    if (path.empty()) {
        LiveLogger::LogWarning("[FMOD] Cannot found event with path null or empty.");
        return CreateEmptyInstance();
    }
    // The prefix is added here, so a path that already carries it would be looked up with the
    // prefix doubled.
    const std::string fullPath = AudioConfigModel::EVENT_PREFIX + path;
    if (Ref<SoundInstance> instance = Global<SoundSystem>().CreateInstance(fullPath)) {
        return instance;
    }
    LiveLogger::LogWarning("[FMOD] Cannot found event with path '" + fullPath + "'.");
    return CreateEmptyInstance();
}

Ref<SoundInstance> SoundModel::CreateEmptyInstance()
{
    // EMPTY already has its prefix. Going through CreateInstance with a path instead would double
    // it and, on failure, come back here without end.
    Ref<SoundInstance> instance = Global<SoundSystem>().CreateInstance(GameSoundEvents::EMPTY);
    if (!instance) {
        LiveLogger::LogWarning("[FMOD] Create a new FMOD_EventInstance because Empty is not found");
    }
    return instance;
}

bool SoundModel::IsMarkedAsSilenced(const std::string& key)
{
    // The default of 1 makes a key that was never stored count as silenced; MarkAsUnsilenced
    // stores 0.
    return Global<Preferences>().GetInt(PrefHelper::AUDIO_IS_SILENCED + key, 1) == 1;
}

void SoundModel::MarkAsUnsilenced(const std::string& key)
{
    Global<Preferences>().SetInt(PrefHelper::AUDIO_IS_SILENCED + key, 0);
}

void SoundModel::InitBus()
{
    using enum AudioBusType;
    _busEnumToBus.Clear();
    // The master bank declares these buses, with the others that events play on, and sets their levels; a bus lies
    // beneath the one whose path its own continues.
    AddBus(MUSIC, "bus:/music", AudioBus::NO_LIMIT);
    // Has to come before WEAPON, since AddBus looks for a parent only among the buses already in
    // the map.
    AddBus(SFX, "bus:/sfx", AudioBus::NO_LIMIT);
    AddBus(WEAPON, "bus:/sfx/weapon", AudioBus::NO_LIMIT);
    // With a limit of 1, AudioSound::Play stops what is on this bus before it starts another
    // track. NO_LIMIT is -1 and fails that check.
    AddBus(BGM, "bus:/music/bgm", 1);
    AddBus(JINGLE, "bus:/music/jingle", AudioBus::NO_LIMIT);
    // Set last, so that the model does not report READY while the map is still being filled.
    SetState(Tessel::ModelState::READY);
}

void SoundModel::AddBus(AudioBusType type, std::string path, int limit)
{
    const Ref<AudioBus> bus = New<AudioBus>(type, std::move(path), limit);
    const std::string_view parentPath = SoundBus::ParentPath(bus->busPath);
    for (const auto& [otherType, other] : _busEnumToBus) {
        if (other->busPath == parentPath) {
            other->child.push_back(bus);
        }
    }
    _busEnumToBus.Set(type, bus);
}

AudioBus* SoundModel::GetAudioBusFromType(AudioBusType busType) const
{
    AudioBus* bus = _busEnumToBus.GetOr(busType, nullptr).Get();
    if (!bus) {
        LiveLogger::LogError(fmt::format("Could not retrieve {0} from dictionary busEnumToBus.", EnumName(busType)));
    }
    return bus;
}

// The first request fixes the class, the bus and the instance of a path; later ones get the same
// object, whatever they pass. The bank that holds the event therefore has to be loaded before the
// first request, or the result of the failed lookup stays with the path.
template <class Sound, class... Extra>
AudioSound* SoundModel::GetOrCreateSound(const std::string& path, AudioBusType busType, Extra... extra)
{
    if (!_eventPathToAudioSound.Contains(path)) {
        AudioBus* bus = GetAudioBusFromType(busType);
        if (!bus) {
            // Nothing is stored in this case, so a request that came too early can still succeed
            // after InitBus.
            return nullptr;
        }
        _eventPathToAudioSound.Set(path, New<Sound>(path, CreateInstance(path), bus, extra...));
    }
    return _eventPathToAudioSound.At(path).Get();
}

AudioSound* SoundModel::GetAudioSound(const std::string& path, AudioBusType busType)
{
    return GetOrCreateSound<AudioSound>(path, busType);
}

AudioSound* SoundModel::GetWeaponAutoAudioSound(const std::string& path, AudioBusType busType)
{
    return GetOrCreateSound<CumulativeAudioSound>(path, busType, WEAPON_PARAMETER);
}

void SoundModel::StopAllSounds()
{
    for (const auto& [path, sound] : _eventPathToAudioSound) {
        // StopForAll and not Stop: a cumulative sound with 3 users would only go down to 2 and
        // play on.
        sound->StopForAll();
    }
}

void SoundModel::GetAlliesParameters(const std::string& totalAllyPath, const std::string& pourcentWomanAllyPath)
{
    _totalAllyParameter = FindGlobalParameter(totalAllyPath);
    _pourcentWomenAllyParameter = FindGlobalParameter(pourcentWomanAllyPath);
}

// The first argument is the count of all allies: SoundService passes allAllyCount for it.
void SoundModel::UpdateAlliesValues(float menAllyCount, float womenAllyCount)
{
    SoundParameterSet& parameters = Global<SoundSystem>().parameters;
    parameters.Set(_totalAllyParameter, menAllyCount, Seek::AT_ONCE);
    parameters.Set(_pourcentWomenAllyParameter, womenAllyCount, Seek::AT_ONCE);
}

} // namespace Halberd
