/*
 * Carries cinematic settings, flashes, camera transitions and screen fades from events into the
 * models. Each controller reads its own event and writes to a model; the on/off setting is also
 * written to the device's preferences.
 */
#include "game/battle/controllers/CinematicControllers.h"

#include "engine/device/Preferences.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void SetEnableCinematicController::Execute()
{
    const bool enable = GetEvent<EnableGameSettingEvent>()->enable;
    // The model takes the choice for the running session, while the preference keeps it on the
    // device as 1 or 0.
    GetModel<PlayerSessionModel>()->SetCinematicEnable(enable);
    Global<Preferences>().SetInt(PrefHelper::CINEMATIC_ENABLE, enable ? 1 : 0);
}

void AddCinematicFlashController::Execute()
{
    GetModel<BattleCinematicModel>()->AddCinematicFlashConfig(GetEvent<CinematicFlashEvent>()->cinematicFlashConfig);
}

void BattleCinematicController::Execute()
{
    const Ref<Events::BattleCinematicEvent> event = GetEvent<Events::BattleCinematicEvent>();
    BattleCinematicModel& model = *GetModel<BattleCinematicModel>();
    // Both values overwrite the earlier ones, so the latest event decides how the camera leaves
    // the order cinematic.
    model.orderCinematicCameraTransitionOutDuration = event->orderCinematicCameraTransitionOutDuration;
    model.orderCinematicCameraPositionTransitionOutCurve = event->orderCinematicCameraPositionTransitionOutCurve;
}

void BattleFadeController::Execute()
{
    const Ref<BattleFadeEvent> event = GetEvent<BattleFadeEvent>();
    BattleCinematicModel& model = *GetModel<BattleCinematicModel>();
    // Any id other than `FADE_IN` fades out, so a new kind of fade event would need its own branch
    // here.
    if (event->id == BattleFadeEvent::FADE_IN) {
        model.FadeIn(event->duration);
    } else {
        model.FadeOut(event->duration);
    }
}

} // namespace Halberd
