/*
 * Ties two sliders, for music and for sound effects, to their audio buses and to the percentages
 * beside them. The view creates a bus set for each, lets it bind its slider, and then listens for
 * state changes; entering the settings or a battle reads both volumes from the buses again. A
 * moved slider goes the other way: SetVolume keeps the value, rewrites the text and sends an event
 * through the view. The sets must exist before the listening starts, as its first check may
 * already refresh them.
 */
#include "game/ui/settings/SoundSettingsView.h"

#include "engine/ui/controls/Slider.h"
#include "framework/states/StateMachine.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/sound/AudioBus.h"
#include "game/presentation/sound/SoundModel.h"

#include <fmt/format.h>

namespace Halberd {

SoundSettingsBusSet::SoundSettingsBusSet(Handle<Slider> slider, Handle<CustomText> text, int eventId, AudioBusType type)
    : _slider(std::move(slider)), _text(std::move(text)), _eventId(eventId), _type(type)
{
}

void SoundSettingsBusSet::Init(const VantorComplientView& accessor)
{
    _accessor = &accessor;
    _model = GetTesselModel<SoundModel>(&accessor);
    _slider->valueChanged.Add({this, &SoundSettingsBusSet::SetVolume});
}

void SoundSettingsBusSet::Refresh()
{
    LoadVolume();
    UpdateSlider();
    UpdateText();
}

void SoundSettingsBusSet::Deinit()
{
    if (_slider) {
        _slider->valueChanged.Clear();
    }
}

/// A bus that cannot be asked shows full volume.
void SoundSettingsBusSet::LoadVolume()
{
    const AudioBus* bus = _model ? _model->GetAudioBusFromType(_type) : nullptr;
    _volume = bus ? bus->Volume() : DEFAULT_VOLUME;
}

void SoundSettingsBusSet::UpdateSlider()
{
    _slider->SetValue(_volume);
}

void SoundSettingsBusSet::UpdateText()
{
    // The cast cuts the fraction off instead of rounding: 0.567 shows as 56%, and 1.0 as 100%.
    _text->SetText(fmt::format("{}%", static_cast<int>(_volume * 100)));
}

void SoundSettingsBusSet::SetVolume(float value)
{
    _volume = value;
    UpdateText();
    // Before Init there is no view to send through, so the value is kept and shown but no event
    // leaves.
    if (_accessor) {
        DispatchTessel(_accessor.Get(), New<UpdateAudioVolumeEvent>(_eventId, value));
    }
}

void SoundSettingsView::Describe(TypeBuilder<SoundSettingsView>& type)
{
    type.Field("sfxSlider", &Self::_sfxSlider).Required();
    type.Field("musicSlider", &Self::_musicSlider).Required();
    type.Field("sfxValueText", &Self::_sfxValueText).Required();
    type.Field("musicValueText", &Self::_musicValueText).Required();
}

void SoundSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    CreateBusSets();
    InitBusSets();
    StartListeningStateMachine();
}

void SoundSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Both sets are created together in CreateBusSets, so testing one answers for both; they are
    // empty if the view never became ready.
    if (_music) {
        _music->Deinit();
        _sfx->Deinit();
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

void SoundSettingsView::CreateBusSets()
{
    _music = New<SoundSettingsBusSet>(_musicSlider, _musicValueText, UpdateAudioVolumeEvent::UPDATE_MUSIC,
                                      AudioBusType::MUSIC);
    _sfx = New<SoundSettingsBusSet>(_sfxSlider, _sfxValueText, UpdateAudioVolumeEvent::UPDATE_SFX, AudioBusType::SFX);
}

void SoundSettingsView::InitBusSets()
{
    _sfx->Init(*this);
    _music->Init(*this);
}

void SoundSettingsView::StartListeningStateMachine()
{
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // A view made while the settings or a battle are already the current state gets no change
    // reported, so it has to load its volumes here.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void SoundSettingsView::CheckRefreshAll(const StateController* state)
{
    if (state && (state->Is<SettingsState>() || state->Is<BattleState>())) {
        _music->Refresh();
        _sfx->Refresh();
    }
}

void SoundSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

} // namespace Halberd
