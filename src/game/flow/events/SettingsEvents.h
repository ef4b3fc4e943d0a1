/*
 * Carries changes of graphics quality, game settings and sound as local events, which derive from
 * TesselEvent directly and not from the network base. Each event pairs an id with a small payload,
 * and the id tells the receiver how to read it. The classes only hold values; applying them is
 * left to whoever listens.
 */
#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"
#include "game/data/session/QualitySettingsState.h"

namespace Halberd {

/// Asks for a level of graphics quality, or tells how trying it has ended.
class ChangeQualitySettingsEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ChangeQualitySettingsEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SET_QUALITY_SETTINGS = "ChangeQualitySettingsEvent.SET_QUALITY_SETTINGS";
    static constexpr Tessel::EventId QUALITY_SETTINGS_RESULT = "CHangeQualitySettingsEvent.QUALITY_SETTINGS_RESULT";

    // The argument's type picks the overload, and the other field keeps its default. Passing 2
    // gives level 2 with state None; passing a state leaves the level at 0. As 0 may also be
    // passed as a level, go by the id to know which field counts.
    ChangeQualitySettingsEvent(int id, int selectedQuality) : TesselEvent(id), selectedQuality(selectedQuality) {}
    ChangeQualitySettingsEvent(int id, QualitySettingsState state) : TesselEvent(id), state(state) {}

    int selectedQuality = 0;
    QualitySettingsState state = QualitySettingsState::None;
};

/// Turns a setting on or off.
class EnableGameSettingEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(EnableGameSettingEvent, TesselEvent);

public:
    static constexpr Tessel::EventId ENABLE_CINEMATIC = "EnableGameSettingEvent.ENABLE_CINEMATIC";

    EnableGameSettingEvent(int id, bool enable) : TesselEvent(id), enable(enable) {}

    bool enable;
};

/// A step in starting the sound.
class FMODEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(FMODEvent, TesselEvent);

public:
    static constexpr Tessel::EventId START = "FMODEvent.START";
    static constexpr Tessel::EventId LOAD_BANK = "FMODEvent.LOAD_BANK";
    static constexpr Tessel::EventId LOAD_GLOBAL_PARAMETERS = "FMODEvent.LOAD_GLOBAL_PARAMETERS";

    // The text may be left out and is then empty. The constructor is explicit so that a bare int
    // can't silently turn into an event.
    explicit FMODEvent(int id, std::string stringParam = {}) : TesselEvent(id), stringParam(std::move(stringParam)) {}

    std::string stringParam;
};

/// Sets the volume of the effects or of the music.
class UpdateAudioVolumeEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(UpdateAudioVolumeEvent, TesselEvent);

public:
    static constexpr Tessel::EventId UPDATE_SFX = "UpdateAudioVolumeEvent.UPDATE_SFX";
    static constexpr Tessel::EventId UPDATE_MUSIC = "UpdateAudioVolumeEvent.UPDATE_MUSIC";

    UpdateAudioVolumeEvent(int id, float volume) : TesselEvent(id), volume(volume) {}

    // Kept exactly as passed, with no clamping here.
    float volume;
};

} // namespace Halberd
