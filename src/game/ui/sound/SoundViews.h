#pragma once

#include "base/types/Enum.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Engine {
class SoundInstance;
} // namespace Engine

namespace Halberd {

class SoundModel;

/// The moment of a scene object's life at which a sound view acts. The loading of its bank counts both as the start
/// and as the enabling.
enum class LifecycleEventFunction
{
    None,
    ObjectStart,
    ObjectDestroy,
    ObjectEnable,
    ObjectDisable,
};
ENUM_NAMES(LifecycleEventFunction, None, ObjectStart, ObjectDestroy, ObjectEnable, ObjectDisable)

/// Plays the music or the jingle of each application state. An entry marked silenced on the first launch stays
/// quiet the first time its state is reached on a device.
class ApplicationAudioClipView final : public VantorComplientView
{
    DECLARE_TYPE(ApplicationAudioClipView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ApplicationAudioClipView>& type);

    bool IsAudioNotAvailableToPlay(int index) const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnMainBankLoaded(const std::string& bank);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void PlayStateAudio(const StateController* state);

    // Parallel lists, one entry a state.
    std::vector<std::string> _applicationStateTypes;
    /// Without "event:/"; empty for a state without music.
    std::vector<std::string> _eventKeys;
    std::vector<bool> _eventIsJingle;
    std::vector<int> _parameters;
    std::vector<bool> _silencedOnFirstLaunch;
    /// The music's parameter that `_parameters` sets.
    std::string _parametersKey;

    Handle<SoundModel> _soundModel;
};

/// Plays and stops one sound event at chosen moments of its object's life.
class SoundEmitterView final : public VantorComplientView
{
    DECLARE_TYPE(SoundEmitterView, VantorComplientView);

public:
    struct EventParameter
    {
        static void Describe(TypeBuilder<EventParameter>& type);

        std::string name;
        float value = 0;
    };

    static void Describe(TypeBuilder<SoundEmitterView>& type);

    void EmitStart();
    void EmitStop();

    bool IsInitialized() const { return _initialized; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBankLoaded(const std::string& bank);
    void ActAt(LifecycleEventFunction moment);

    /// With "event:/".
    std::string _eventPath;
    LifecycleEventFunction _playEvent = LifecycleEventFunction::None;
    LifecycleEventFunction _stopEvent = LifecycleEventFunction::None;
    std::vector<EventParameter> _eventParameters;
    std::string _bankName;
    Ref<SoundInstance> _instance;
    bool _initialized = false;
};

/// Sets one global sound parameter at a chosen moment of its object's life.
class SoundGlobalParameterView final : public VantorComplientView
{
    DECLARE_TYPE(SoundGlobalParameterView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoundGlobalParameterView>& type);

    void TriggerParameters() const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void SoundLoaded(const std::string& bank);
    void InitializationComplete();

    std::string _parameter;
    LifecycleEventFunction _playEvent = LifecycleEventFunction::None;
    float _value = 0;
    bool _isInitialized = false;
};

/// The sounds that animations ask for by their events. Nothing plays before the bank has loaded.
class AnimationSoundView final : public VantorComplientView
{
    DECLARE_TYPE(AnimationSoundView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AnimationSoundView>& type);

    /// Without "event:/".
    void PlayOneShotEvent(const std::string& path);
    void PlayEvent(const std::string& path);
    void StopEvent(const std::string& path);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBankLoaded(const std::string& bank);

    std::string _bank = AudioConfigModel::MAIN_BANK;
    bool _isInitialized = false;
};

} // namespace Halberd
