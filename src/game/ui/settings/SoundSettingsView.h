#pragma once

#include "game/net/bridge/VantorComplientView.h"
#include "game/presentation/sound/AudioBusType.h"

namespace Engine {
class Slider;
} // namespace Engine

namespace Halberd {

class CustomText;
class SoundModel;

/// One volume slider and its percentage, for one bus. The slider sends each change as an event, whose controller
/// stores the volume and hands it to the mixer.
class SoundSettingsBusSet final : public Object
{
public:
    static constexpr float DEFAULT_VOLUME = 1.0f;

    SoundSettingsBusSet(Handle<Slider> slider, Handle<CustomText> text, int eventId, AudioBusType type);

    /// `accessor` finds the sound model and sends the events; it must outlive the binding, which Deinit ends.
    void Init(const VantorComplientView& accessor);
    void Refresh();
    void Deinit();

    float Volume() const { return _volume; }

private:
    void LoadVolume();
    void UpdateSlider();
    void UpdateText();
    void SetVolume(float value);

    Handle<Slider> _slider;
    Handle<CustomText> _text;
    int _eventId;
    AudioBusType _type;
    Handle<SoundModel> _model;
    Handle<const VantorComplientView> _accessor;
    float _volume = DEFAULT_VOLUME;
};

/// The volumes of the music and of the sound effects, in the settings and in a battle's pause.
class SoundSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(SoundSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoundSettingsView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CreateBusSets();
    void InitBusSets();
    void StartListeningStateMachine();
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);

    Handle<Slider> _sfxSlider;
    Handle<Slider> _musicSlider;
    Handle<CustomText> _sfxValueText;
    Handle<CustomText> _musicValueText;
    Ref<SoundSettingsBusSet> _music;
    Ref<SoundSettingsBusSet> _sfx;
};

} // namespace Halberd
