/*
 * Brings up the sound in stages: start the system, apply the stored volumes, then wait for the
 * main bank. The jobs act on the sound system by dispatching commands and learn the outcome by
 * polling, either a model's state or a flag that a callback sets.
 */
#include "game/startup/jobs/AudioJobs.h"

#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/InitObbJob.h"

namespace Halberd {

namespace {

// Sends one bus the volume stored under the key. A stored 0.4 is sent as 0.4, while a player who
// has never set a volume gets the default of 1.
void ApplyStoredVolume(AudioBusType bus, std::string_view key)
{
    constexpr float FULL_VOLUME = 1;
    const float volume = Global<Preferences>().GetFloat(key, FULL_VOLUME);
    GameAccessor::Dispatch(ChangeSoundBusVolumeCommand{.busType = bus, .volume = volume});
}

} // namespace

void InitAudioJob::Describe(TypeBuilder<InitAudioJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob, InitObbJob>());
}

Task<> InitAudioJob::Run()
{
    const Handle<SoundModel> sound = GetTesselModel<SoundModel>(this);
    Dispatch(BaseSoundInitCommand());
    // The handle is tested before the state, so the wait simply goes on while there is no sound
    // model to ask.
    co_await WaitUntil([&] { return sound && sound->State() == Tessel::ModelState::READY; }, "the sound system");
}

void InitSfxJob::Describe(TypeBuilder<InitSfxJob>& type)
{
    // InitAudioJob ends only when the sound model is READY, so the volume commands find a running
    // sound system.
    type.Mark(DependsOn::Of<InitAudioJob, InitDeviceParamsJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitSfxJob::Run()
{
    ApplyStoredVolume(AudioBusType::MUSIC, PrefHelper::MUSIC_VOLUME);
    ApplyStoredVolume(AudioBusType::SFX, PrefHelper::SFX_VOLUME);
    // The job ends a frame after the two commands were sent, not in the same one.
    co_await NextFrame();
}

Task<> CompleteAudioJob::Run()
{
    // The callback only sets a flag, and the wait below polls it.
    Dispatch(
        ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = {this, &Self::OnMainBankInit}});

    // Without a subject: this lasts for as long as the player takes to accept the download.
    co_await WaitUntil([this] { return _isBankLoaded; });
}

void CompleteAudioJob::OnMainBankInit(const std::string& bankName)
{
    // The name is compared so that no other bank can end the wait.
    if (bankName == AudioConfigModel::MAIN_BANK) {
        _isBankLoaded = true;
    }
}

} // namespace Halberd
