/*
 * Applies each volume event to its sound bus by command and writes the same value to the
 * preferences under that bus's key; a third controller only dispatches the command that
 * initialises the sound parameters.
 */
#include "game/meta/settings/AudioVolumeControllers.h"

#include "engine/device/Preferences.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {

namespace {

void SetBusVolume(AudioBusType busType, float volume, std::string_view key)
{
    // The volume is not clamped here: bus and preferences both get the event's value.
    GameAccessor::Dispatch(ChangeSoundBusVolumeCommand{.busType = busType, .volume = volume});
    Global<Preferences>().SetFloat(key, volume);
}

} // namespace

void UpdateMusicVolumeController::Execute()
{
    SetBusVolume(AudioBusType::MUSIC, GetEvent<UpdateAudioVolumeEvent>()->volume, PrefHelper::MUSIC_VOLUME);
}

void UpdateSfxVolumeController::Execute()
{
    SetBusVolume(AudioBusType::SFX, GetEvent<UpdateAudioVolumeEvent>()->volume, PrefHelper::SFX_VOLUME);
}

void LoadFMODGlobalParameterController::Execute()
{
    Dispatch(BaseSoundParameterInitCommand());
}

} // namespace Halberd
