/*
 * Carries a change of graphics quality through two steps, kept both in the session model and in
 * the preferences. SelectQuality records the wanted level and marks it Pending. ConfirmQuality,
 * given the state that the event reports, either seeds the levels from the device score or accepts
 * the wanted level as working.
 */
#include "game/meta/settings/ChangeQualitySettingsController.h"

#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void ChangeQualitySettingsController::CreationComplete()
{
    _session = GetTesselModel<PlayerSessionModel>(this);
    _deviceParams = GetModel<DeviceParamsModel>();
}

void ChangeQualitySettingsController::Execute()
{
    const auto event = GetEvent<ChangeQualitySettingsEvent>();
    if (event->id == ChangeQualitySettingsEvent::SET_QUALITY_SETTINGS) {
        SelectQuality(event->selectedQuality);
    } else {
        ConfirmQuality(event->state);
    }
}

// With choice 3 the level is the entry at index 2 of scoreCategories.
void ChangeQualitySettingsController::SelectQuality(int selectedQuality)
{
    // Choice 0 is the automatic level; the others count from 1.
    const int level = selectedQuality == 0 ? 0 : At(_deviceParams->scoreCategories, selectedQuality - 1);
    _session->selectedQualitySettingsLevel = level;
    _session->qualitySettingsChangeState = QualitySettingsState::Pending;

    Preferences& preferences = Global<Preferences>();
    // Only the target level is written here; QUALITY_SETTINGS_LEVEL keeps its value until
    // ConfirmQuality accepts the new one.
    preferences.SetInt(PrefHelper::QUALITY_SETTINGS_TARGET_LEVEL, level);
    preferences.SetInt(PrefHelper::QUALITY_SETTINGS_STATE, static_cast<int>(QualitySettingsState::Pending));
}

void ChangeQualitySettingsController::ConfirmQuality(QualitySettingsState state)
{
    PlayerSessionModel& session = *_session;
    Preferences& preferences = Global<Preferences>();
    // A negative last working level means that none is recorded yet. With a device score of 2,
    // both levels become 2, and a later report of None changes nothing.
    if (state == QualitySettingsState::None && session.lastWorkingQualitySettingsLevel < 0) {
        const int score = _deviceParams->deviceScore;
        session.lastWorkingQualitySettingsLevel = score;
        session.selectedQualitySettingsLevel = score;
        preferences.SetInt(PrefHelper::QUALITY_SETTINGS_LEVEL, score);
        preferences.SetInt(PrefHelper::QUALITY_SETTINGS_TARGET_LEVEL, score);
    } else if (state == QualitySettingsState::Trying) {
        session.lastWorkingQualitySettingsLevel = session.selectedQualitySettingsLevel;
        session.qualitySettingsChangeState = QualitySettingsState::None;
        preferences.SetInt(PrefHelper::QUALITY_SETTINGS_LEVEL, session.selectedQualitySettingsLevel);
        preferences.SetInt(PrefHelper::QUALITY_SETTINGS_STATE, static_cast<int>(QualitySettingsState::None));
    }
}

} // namespace Halberd
