/*
 * Three controllers hand an event's data on unchanged: render settings to their service, a
 * material with its height to the material model, and a mask element to the cutout model.
 */
#include "game/meta/settings/RenderingControllers.h"

#include "game/flow/events/RenderingEvents.h"
#include "game/presentation/cutout-mask/CutoutMaskModel.h"
#include "game/presentation/materials/MaterialModel.h"
#include "game/presentation/rendering/RenderSettingsService.h"

namespace Halberd {

void RenderSettingsController::Execute()
{
    GetService<RenderSettingsService>()->UpdateRenderSettings(GetEvent<RenderSettingsEvent>()->settings);
}

void CreateMaterialController::Execute()
{
    const auto event = GetEvent<CreateMaterialEvent>();
    GetModel<MaterialModel>()->AddMaterial(*event->material, event->height);
}

void CutoutMaskController::Execute()
{
    const auto event = GetEvent<CutoutMaskEvent>();
    CutoutMaskModel& mask = *GetModel<CutoutMaskModel>();

    // A full list refuses the target, which the overlay shows well enough.
    if (event->id == CutoutMaskEvent::REGISTER) {
        mask.RegisterTarget(event->maskElement);
    } else {
        // Every id other than REGISTER ends here, so binding a further event to this controller
        // would withdraw its target.
        mask.WithdrawTarget(event->maskElement);
    }
}

} // namespace Halberd
