#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Engine {
class TextAsset;
}

namespace Halberd {

class AudioConfigModel;
class AudioSound;
class SoundModel;

/// The one place that drives the sound system: it loads the banks, plays and stops events, and sets parameters and
/// buses, each on a command. Those who wait for a bank are called back once it has loaded.
class SoundService final : public Service
{
    DECLARE_TYPE(SoundService, Service);

public:
    SoundService();

private:
    void OnTesselReady();

    void OnOneShotSound(const OneShotSoundCommand& command);
    void OnSoundAction(const SoundActionCommand& command);
    void OnSoundInstanceParameterUpdate(const UpdateSoundInstanceParameterCommand& command);
    void OnSoundGlobalParameterUpdate(const UpdateSoundGlobalParameterCommand& command);
    void OnUpdateAlliesGlobalParameters(const UpdateAlliesSoundsGlobalParametersCommand& command);
    void OnSoundsBusVolumeChangeRequiered(const ChangeSoundBusVolumeCommand& command);
    void OnSoundBusMuteChanged(const ChangeSoundBusMuteCommand& command);
    void OnSoundsLoading(const SoundLoadingCommand& command);
    void OnBaseSoundInitCommand(const BaseSoundInitCommand& command);
    void OnBaseSoundParameterInit(const BaseSoundParameterInitCommand& command);
    void ActionOnSoundLoaded(const ActionOnSoundLoadedCommand& command);
    void StopActionOnSoundLoaded(const StopActionOnSoundLoadedCommand& command);
    void OnStopAllSoundCommand(const StopAllSoundCommand& command);

    /// Returns at once. A load that is not asynchronous has finished by then.
    void LoadSoundBank(std::string bankName, bool isLocalResource, bool isAsync);
    Task<> LoadSoundBankRoutine(std::string bankName, bool isLocalResource, bool isAsync);
    void LoadAudioBank(const TextAsset* asset, const std::string& name);
    void SoundAlreadyLoaded(const std::string& name);
    void ReleaseWaitingActions(const std::string& bankName);
    void ProcessSoundLoaded(const std::string& bankName, const BankLoadedCallback& action);

    static void UpdateSoundInstanceParameter(AudioSound* sound, const std::string& parameterName, float value);

    Handle<SoundModel> _soundModel;
    Handle<AudioConfigModel> _audioConfigModel;
    std::vector<std::string> _loadedBanks;
    OrderedMap<std::string, std::vector<BankLoadedCallback>> _bankNameToWaitAction;
};

} // namespace Halberd
