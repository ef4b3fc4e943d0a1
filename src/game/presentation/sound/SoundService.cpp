/*
 * Turns sound commands into calls on the sound system and on SoundModel, and tracks which banks
 * are loaded. The constructor binds the handlers, and OnTesselReady fetches the models that most
 * of them work on. Each bank load runs through LoadSoundBankRoutine, which ends by noting the name
 * in _loadedBanks and calling those who wait for it in _bankNameToWaitAction. BaseSoundInitCommand
 * has to come before commands that use a bus, because it creates the buses.
 */
#include "game/presentation/sound/SoundService.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundSystem.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameParts.h"
#include "framework/core/Routiner.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundModel.h"

#include <fmt/format.h>

namespace Halberd {

SoundService::SoundService()
{
    BindCommand(&SoundService::OnOneShotSound);
    BindCommand(&SoundService::OnSoundAction);
    BindCommand(&SoundService::OnSoundInstanceParameterUpdate);
    BindCommand(&SoundService::OnSoundGlobalParameterUpdate);
    BindCommand(&SoundService::OnUpdateAlliesGlobalParameters);
    BindCommand(&SoundService::OnSoundsBusVolumeChangeRequiered);
    BindCommand(&SoundService::OnSoundBusMuteChanged);
    BindCommand(&SoundService::OnSoundsLoading);
    BindCommand(&SoundService::OnBaseSoundInitCommand);
    BindCommand(&SoundService::OnBaseSoundParameterInit);
    BindCommand(&SoundService::ActionOnSoundLoaded);
    BindCommand(&SoundService::StopActionOnSoundLoaded);
    BindCommand(&SoundService::OnStopAllSoundCommand);
    // The commands are bound above, but _soundModel and _audioConfigModel are set only when this
    // fires, so commands that need them have to come later.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &SoundService::OnTesselReady});
}

void SoundService::OnTesselReady()
{
    _soundModel = GetTesselModel<SoundModel>(this);
    _audioConfigModel = GetModel<AudioConfigModel>();
}

void SoundService::OnOneShotSound(const OneShotSoundCommand& command)
{
    // Goes past SoundModel, so no bus limit applies and StopAllSounds does not reach the event.
    // The path is used as it comes, with its prefix.
    Global<SoundSystem>().PlayOneShot(command.soundPath);
}

void SoundService::OnSoundAction(const SoundActionCommand& command)
{
    // The flag matters only for a path that has no sound yet. Afterwards both calls give the sound
    // that exists, and its own class decides what Play and Stop do.
    AudioSound* sound = command.isCumulative ? _soundModel->GetWeaponAutoAudioSound(command.soundPath, command.busType)
                                             : _soundModel->GetAudioSound(command.soundPath, command.busType);
    if (!sound) {
        return;
    }
    switch (command.actionType) {
    case SoundActionType::PLAY:
        sound->Play();
        break;
    case SoundActionType::STOP:
        sound->Stop();
        break;
    default:
        LiveLogger::LogError(
            fmt::format("The sound action {} cannot be handled.", static_cast<int>(command.actionType)));
        // Leaves before the parameter update, which is meant only for an action that was carried
        // out.
        return;
    }
    if (command.updateParameterCommand) {
        // Only the name and the value of the nested command are read; its event and bus are
        // ignored in favour of the sound just found.
        UpdateSoundInstanceParameter(sound, command.updateParameterCommand->parameterName,
                                     command.updateParameterCommand->parameterValue);
    }
}

void SoundService::OnSoundInstanceParameterUpdate(const UpdateSoundInstanceParameterCommand& command)
{
    // A path that has no sound yet gets a plain one here. For a loop that is to be cumulative, the
    // first SoundActionCommand therefore has to come before this one.
    UpdateSoundInstanceParameter(_soundModel->GetAudioSound(command.eventName, command.busType), command.parameterName,
                                 command.parameterValue);
}

void SoundService::OnSoundGlobalParameterUpdate(const UpdateSoundGlobalParameterCommand& command)
{
    const Seek seek = command.ignoreseekspeed ? Seek::AT_ONCE : Seek::AT_ITS_SPEED;
    if (!Global<SoundSystem>().parameters.Set(command.parameterName, command.value, seek)) {
        LiveLogger::LogError(fmt::format("Could not change the parameter {} with result {}", command.parameterName,
                                         "ERR_EVENT_NOTFOUND"));
    }
}

void SoundService::OnUpdateAlliesGlobalParameters(const UpdateAlliesSoundsGlobalParametersCommand& command)
{
    _soundModel->UpdateAlliesValues(command.allAllyCount, command.womenAllyCount);
}

void SoundService::OnSoundsBusVolumeChangeRequiered(const ChangeSoundBusVolumeCommand& command)
{
    if (AudioBus* bus = _soundModel->GetAudioBusFromType(command.busType)) {
        bus->SetVolume(command.volume);
    }
}

void SoundService::OnSoundBusMuteChanged(const ChangeSoundBusMuteCommand& command)
{
    if (AudioBus* bus = _soundModel->GetAudioBusFromType(command.busType)) {
        bus->Mute(command.isMute);
    }
}

void SoundService::OnSoundsLoading(const SoundLoadingCommand& command)
{
    LoadSoundBank(command.bankName, /*isLocalResource=*/false, /*isAsync=*/false);
}

void SoundService::OnBaseSoundInitCommand(const BaseSoundInitCommand&)
{
    // These three loads are not asynchronous, so they are over before InitBus runs. That order
    // matters because the master bank declares the buses that InitBus looks for.
    LoadSoundBank(AudioConfigModel::MASTER_BANK, /*isLocalResource=*/true, /*isAsync=*/false);
    LoadSoundBank(AudioConfigModel::MASTER_BANK_STRINGS, /*isLocalResource=*/true, /*isAsync=*/false);
    LoadSoundBank(AudioConfigModel::START_BANK, /*isLocalResource=*/true, /*isAsync=*/false);
    _soundModel->InitBus();
    // Returns while the bank may still be loading. Code that needs its events can wait with
    // ActionOnSoundLoadedCommand.
    LoadSoundBank(AudioConfigModel::MAIN_BANK, /*isLocalResource=*/false, /*isAsync=*/true);
}

void SoundService::OnBaseSoundParameterInit(const BaseSoundParameterInitCommand&)
{
    // Both ids are read with At and no check beforehand, so musicInfosById has to be filled by
    // then.
    const auto& music = _audioConfigModel->musicInfosById;
    _soundModel->GetAlliesParameters(music.At(ConstantsIdHelper::TOTAL_ALLY).path,
                                     music.At(ConstantsIdHelper::POURCENT_WOMEN_ALLY).path);
}

void SoundService::ActionOnSoundLoaded(const ActionOnSoundLoadedCommand& command)
{
    ProcessSoundLoaded(command.bankName, command.action);
}

void SoundService::StopActionOnSoundLoaded(const StopActionOnSoundLoadedCommand& command)
{
    if (std::vector<BankLoadedCallback>* actions = _bankNameToWaitAction.Find(command.bankName)) {
        // Removes every equal callback: one that was registered twice is gone after a single
        // command. Waiters on other banks are not touched.
        std::erase(*actions, command.action);
    }
}

void SoundService::OnStopAllSoundCommand(const StopAllSoundCommand&)
{
    _soundModel->StopAllSounds();
}

void SoundService::LoadSoundBank(std::string bankName, bool isLocalResource, bool isAsync)
{
    Routiner().Start(LoadSoundBankRoutine(std::move(bankName), isLocalResource, isAsync));
}

// The name is taken by value because the routine can outlive its caller: a reference could dangle
// after the co_await.
Task<> SoundService::LoadSoundBankRoutine(std::string bankName, bool isLocalResource, bool isAsync)
{
    // Holds a reference to the service until the routine ends, so that the members used after the
    // co_await still exist.
    const Ref<SoundService> keepAlive = this;
    // Loading is skipped only while bundles are enabled. Without them, a bank that is already
    // loaded goes through the whole load again.
    if (Bundles::Instance().Enabled() && Global<SoundSystem>().IsBankLoaded(bankName)) {
        SoundAlreadyLoaded(bankName);
        co_return;
    }

    const std::string path = fmt::format(fmt::runtime(AudioConfigModel::BANK_PATH), bankName);
    Ref<TextAsset> asset;
    // A local resource is loaded in place, whatever isAsync says.
    if (isLocalResource) {
        asset = Resources::Load<TextAsset>(path);
    } else if (isAsync) {
        asset = co_await Assets().LoadAsync<TextAsset>(path);
    } else {
        asset = Assets().Load<TextAsset>(path);
    }
    if (!asset) {
        // The waiting callbacks are kept on failure, so a later load of the same bank can still
        // call them.
        LiveLogger::LogError("Cannot load TextAsset " + path);
        co_return;
    }
    LoadAudioBank(asset.Get(), bankName);
    // Comes after LoadAudioBank, which reads the asset. The waiting callbacks have run by then
    // too.
    Assets().Unload(*asset);
}

void SoundService::LoadAudioBank(const TextAsset* asset, const std::string& name)
{
    if (!asset) {
        LiveLogger::LogError("[SoundService] Cannot log null bank name " + name);
        return;
    }
    Global<SoundSystem>().LoadBank(name, asset);
    // The name goes in before the callbacks run, so a callback that asks ProcessSoundLoaded about
    // this bank finds it loaded.
    _loadedBanks.push_back(name);
    ReleaseWaitingActions(name);
}

void SoundService::SoundAlreadyLoaded(const std::string& name)
{
    // The sound system can hold a bank that this list lacks. The check keeps repeated requests
    // from adding the name again.
    if (!Base::Contains(_loadedBanks, name)) {
        _loadedBanks.push_back(name);
    }
    ReleaseWaitingActions(name);
}

// Empties the list but leaves its entry in the map, where ProcessSoundLoaded can add to it again.
// The callbacks run from a local list, so changes to the map's list do not disturb the loop; a
// callback removed during the loop has already been taken out and is still called.
void SoundService::ReleaseWaitingActions(const std::string& bankName)
{
    std::vector<BankLoadedCallback>* actions = _bankNameToWaitAction.Find(bankName);
    if (!actions) {
        return;
    }

    // A callback may register another for the same bank: that one waits for the next load.
    const std::vector<BankLoadedCallback> waiting = std::exchange(*actions, {});
    for (const BankLoadedCallback& action : waiting) {
        action(bankName);
    }
}

// Calls back at once for a loaded bank and otherwise queues the callback. For example, two
// requests for an unloaded bank make a list of one and then extend it to two; the load calls them
// in that order.
void SoundService::ProcessSoundLoaded(const std::string& bankName, const BankLoadedCallback& action)
{
    if (Base::Contains(_loadedBanks, bankName)) {
        action(bankName);
        return;
    }
    if (std::vector<BankLoadedCallback>* actions = _bankNameToWaitAction.Find(bankName)) {
        actions->push_back(action);
        return;
    }
    _bankNameToWaitAction.Add(bankName, {action});
}

void SoundService::UpdateSoundInstanceParameter(AudioSound* sound, const std::string& parameterName, float value)
{
    // The sound is null when its bus was not found, and the instance is null when even the empty
    // event is missing. Both end quietly here, as does a value of 0, so this path cannot set a
    // parameter back to 0.
    if (!sound || value == 0 || parameterName.empty() || !sound->eventInstance) {
        return;
    }
    if (!sound->eventInstance->parameters.Set(parameterName, value)) {
        LiveLogger::LogError(fmt::format("Could not change the parameter {} from event instance {} with result {}",
                                         parameterName, sound->path, "ERR_EVENT_NOTFOUND"));
    }
}

} // namespace Halberd
