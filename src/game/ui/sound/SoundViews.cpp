/*
 * Turns scene and application events into sound. Each of the four views asks, when ready, to be
 * called once its bank is loaded, does nothing audible before that, and withdraws the request on
 * destruction with the same bank name and callback. ApplicationAudioClipView then follows the
 * state machine and picks music or a jingle per state. SoundEmitterView drives a sound instance of
 * its own, while the other views only dispatch commands. Since an object may be enabled before its
 * bank is in, the bank callbacks also carry out actions set for start or enable.
 */
#include "game/ui/sound/SoundViews.h"

#include "base/containers/Lists.h"
#include "engine/audio/SoundInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/presentation/sound/SoundModel.h"

namespace Halberd {

namespace {

/// The part of a state's class name after its last "::".
std::string_view ShortName(std::string_view name)
{
    // "Halberd::MapState" gives "MapState"; a name without a colon is returned whole.
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The bank's loading counts as both the start and the enabling.
bool IsStartOrEnable(LifecycleEventFunction moment)
{
    return moment == LifecycleEventFunction::ObjectStart || moment == LifecycleEventFunction::ObjectEnable;
}

} // namespace

void ApplicationAudioClipView::Describe(TypeBuilder<ApplicationAudioClipView>& type)
{
    type.Field("applicationStateTypes", &Self::_applicationStateTypes);
    type.Field("eventKeys", &Self::_eventKeys);
    type.Field("eventIsJingle", &Self::_eventIsJingle);
    type.Field("parameters", &Self::_parameters);
    type.Field("silencedOnFirstLaunch", &Self::_silencedOnFirstLaunch);
    type.Field("parametersKey", &Self::_parametersKey);
}

void ApplicationAudioClipView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _soundModel = GetTesselModel<SoundModel>(this);
    GameAccessor::Dispatch(
        ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = {this, &Self::OnMainBankLoaded}});
}

void ApplicationAudioClipView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK,
                                                          .action = {this, &Self::OnMainBankLoaded}});
    // The handler is added only when the bank has loaded, so there may be nothing to remove here.
    StateMachine().onStateChanged.RemoveAll(this);
}

bool ApplicationAudioClipView::IsAudioNotAvailableToPlay(int index) const
{
    // The flag list may be shorter than the key list, and a missing flag means not silenced. The
    // key is read last, with an index that PlayStateAudio has already checked against the keys.
    return index < Count(_silencedOnFirstLaunch) && _silencedOnFirstLaunch[index] &&
           SoundModel::IsMarkedAsSilenced(_eventKeys.at(index));
}

void ApplicationAudioClipView::OnMainBankLoaded(const std::string&)
{
    // The current state was entered before this subscription and won't be announced again, so its
    // audio is started by hand.
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    PlayStateAudio(StateMachine().CurrentState().Get());
}

void ApplicationAudioClipView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    PlayStateAudio(&to);
}

/// A state that shares the music already playing keeps it, and only changes its parameter.
void ApplicationAudioClipView::PlayStateAudio(const StateController* state)
{
    if (!state || !_soundModel || _soundModel->State() != Tessel::ModelState::READY) {
        return;
    }
    // The lists run in parallel: a state found at place 2 uses key 2, jingle flag 2 and parameter
    // 2. If a name is listed twice, the first one counts.
    const auto found = std::ranges::find(_applicationStateTypes, ShortName(state->TypeName()));
    const int index = static_cast<int>(found - _applicationStateTypes.begin());
    // Both tests are needed. With three states and four keys, an unknown state yields index 3,
    // which is a valid key, and only the comparison with the end rejects it. An empty key means
    // that the state leaves the sound as it is.
    if (found == _applicationStateTypes.end() || index >= Count(_eventKeys) || _eventKeys[index].empty()) {
        return;
    }
    const std::string& key = _eventKeys[index];
    // Read before MarkAsUnsilenced is called below, so the decision for this entry rests on the
    // mark as it was.
    const bool isSilenced = IsAudioNotAvailableToPlay(index);
    const bool isJingle = index < Count(_eventIsJingle) && _eventIsJingle[index];
    if (isJingle) {
        // A silenced jingle is skipped for this entry, and its mark is lifted.
        if (isSilenced) {
            SoundModel::MarkAsUnsilenced(key);
            return;
        }
        GameAccessor::Dispatch(SoundActionCommand{.soundPath = key, .busType = AudioBusType::JINGLE});
        return;
    }

    // States beyond the end of the parameter list use 0.
    const float parameter = index < Count(_parameters) ? static_cast<float>(_parameters[index]) : 0.0f;
    // Built once for two uses: sent alone when the music is silenced, or carried along with the
    // play command.
    const UpdateSoundInstanceParameterCommand parameterCommand{
        .eventName = key,
        .busType = AudioBusType::BGM,
        .parameterName = _parametersKey,
        .parameterValue = parameter,
    };
    // Silenced music gets its parameter but no play command, and its mark is lifted.
    if (isSilenced) {
        SoundModel::MarkAsUnsilenced(key);
        GameAccessor::Dispatch(parameterCommand);
        return;
    }
    GameAccessor::Dispatch(SoundActionCommand{
        .soundPath = key,
        .busType = AudioBusType::BGM,
        .updateParameterCommand = parameterCommand,
    });
}

void SoundEmitterView::EventParameter::Describe(TypeBuilder<EventParameter>& type)
{
    type.Field("name", &EventParameter::name);
    type.Field("value", &EventParameter::value);
}

void SoundEmitterView::Describe(TypeBuilder<SoundEmitterView>& type)
{
    type.Field("eventPath", &Self::_eventPath);
    type.Field("playEvent", &Self::_playEvent);
    type.Field("stopEvent", &Self::_stopEvent);
    type.Field("eventParameters", &Self::_eventParameters);
    type.Field("bankName", &Self::_bankName);
}

void SoundEmitterView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = _bankName, .action = {this, &Self::OnBankLoaded}});
}

void SoundEmitterView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(
        StopActionOnSoundLoadedCommand{.bankName = _bankName, .action = {this, &Self::OnBankLoaded}});
    // Lets a view set to act on destruction do so. If the bank never loaded, ActAt returns at
    // once.
    ActAt(LifecycleEventFunction::ObjectDestroy);
}

void SoundEmitterView::OnEnable()
{
    Super::OnEnable();
    ActAt(LifecycleEventFunction::ObjectEnable);
}

void SoundEmitterView::OnDisable()
{
    Super::OnDisable();
    ActAt(LifecycleEventFunction::ObjectDisable);
}

/// A missing event leaves the view silent for good.
void SoundEmitterView::OnBankLoaded(const std::string&)
{
    // One instance serves the view from here on; later starts and stops reuse it.
    _instance = Global<SoundSystem>().CreateInstance(_eventPath);
    if (!_instance) {
        LiveLogger::LogWarning("Can't find FMOD event with this path '" + _eventPath + "' on " + Owner().Name() + "(" +
                               GetType().Name() + ")");
        return;
    }
    _initialized = true;
    // An enable that came before the bank was ignored by ActAt, so it is made up for here. A
    // moment of ObjectStart acts only here, as ActAt is never called with it, while ObjectEnable
    // acts again each time the object is enabled later.
    if (IsStartOrEnable(_playEvent)) {
        EmitStart();
    }
    if (IsStartOrEnable(_stopEvent)) {
        EmitStop();
    }
}

void SoundEmitterView::ActAt(LifecycleEventFunction moment)
{
    if (!_initialized) {
        return;
    }
    // Start comes before stop, so a view with the same moment for both starts its sound and fades
    // it out at once.
    if (_playEvent == moment) {
        EmitStart();
    }
    if (_stopEvent == moment) {
        EmitStop();
    }
}

void SoundEmitterView::EmitStart()
{
    if (!_instance) {
        return;
    }
    _instance->Start();
    // The parameters are set anew on each start, after the instance has been started. If a name is
    // listed twice, the later value is set last.
    for (const EventParameter& parameter : _eventParameters) {
        _instance->parameters.Set(parameter.name, parameter.value);
    }
}

void SoundEmitterView::EmitStop()
{
    if (_instance) {
        _instance->Stop(SoundStop::FADE_OUT);
    }
}

void SoundGlobalParameterView::Describe(TypeBuilder<SoundGlobalParameterView>& type)
{
    type.Field("parameter", &Self::_parameter);
    type.Field("playEvent", &Self::_playEvent);
    type.Field("value", &Self::_value);
}

void SoundGlobalParameterView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    GameAccessor::Dispatch(
        ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MASTER_BANK, .action = {this, &Self::SoundLoaded}});
}

void SoundGlobalParameterView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MASTER_BANK,
                                                          .action = {this, &Self::SoundLoaded}});
    // The withdrawn callback doesn't clear _isInitialized, so the value can still be sent at this
    // point, provided the bank had loaded.
    if (_playEvent == LifecycleEventFunction::ObjectDestroy) {
        TriggerParameters();
    }
}

void SoundGlobalParameterView::OnEnable()
{
    Super::OnEnable();
    // On the first enable the bank may not be in yet; TriggerParameters then does nothing and
    // InitializationComplete sends the value later.
    if (_playEvent == LifecycleEventFunction::ObjectEnable) {
        TriggerParameters();
    }
}

void SoundGlobalParameterView::OnDisable()
{
    Super::OnDisable();
    if (_playEvent == LifecycleEventFunction::ObjectDisable) {
        TriggerParameters();
    }
}

void SoundGlobalParameterView::SoundLoaded(const std::string&)
{
    InitializationComplete();
}

void SoundGlobalParameterView::InitializationComplete()
{
    // Must be set before TriggerParameters, which sends nothing without it.
    _isInitialized = true;
    if (IsStartOrEnable(_playEvent)) {
        TriggerParameters();
    }
}

void SoundGlobalParameterView::TriggerParameters() const
{
    if (_isInitialized) {
        // The view sends its one value and doesn't bring back the former one when it is disabled
        // or destroyed.
        GameAccessor::Dispatch(UpdateSoundGlobalParameterCommand{.parameterName = _parameter, .value = _value});
    }
}

void AnimationSoundView::Describe(TypeBuilder<AnimationSoundView>& type)
{
    type.Field("bank", &Self::_bank);
    // These methods are registered by string, so callers that use the string depend on it even
    // when the C++ name changes.
    type.Method("PlayOneShotEvent", &Self::PlayOneShotEvent);
    type.Method("PlayEvent", &Self::PlayEvent);
    type.Method("StopEvent", &Self::StopEvent);
}

void AnimationSoundView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = _bank, .action = {this, &Self::OnBankLoaded}});
}

void AnimationSoundView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = _bank, .action = {this, &Self::OnBankLoaded}});
}

void AnimationSoundView::OnBankLoaded(const std::string&)
{
    // Calls that came earlier were dropped, not queued, so they aren't played now.
    _isInitialized = true;
}

void AnimationSoundView::PlayOneShotEvent(const std::string& path)
{
    if (_isInitialized) {
        // The prefix is added here, so the path must come without it. PlayEvent and StopEvent pass
        // their path on unchanged.
        GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = AudioConfigModel::EVENT_PREFIX + path});
    }
}

void AnimationSoundView::PlayEvent(const std::string& path)
{
    if (_isInitialized) {
        GameAccessor::Dispatch(SoundActionCommand{.soundPath = path, .busType = AudioBusType::SFX});
    }
}

void AnimationSoundView::StopEvent(const std::string& path)
{
    if (_isInitialized) {
        // Uses the same path and bus as PlayEvent, so a sound is stopped with the very string that
        // started it.
        GameAccessor::Dispatch(SoundActionCommand{
            .soundPath = path,
            .busType = AudioBusType::SFX,
            .actionType = SoundActionType::STOP,
        });
    }
}

} // namespace Halberd
