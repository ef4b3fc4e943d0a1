/*
 * Once the view is ready, finds the AbstractButton on its own object and sends it out in a
 * RegisterButtonCommand. If there is no button, an error naming the object is logged.
 */
#include "game/kit/toolkit/buttons/RegisterButtonView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonCommands.h"

#include <fmt/format.h>

namespace Halberd {

void RegisterButtonView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    AbstractButton* button = Owner().GetComponent<AbstractButton>();
    if (!button) {
        LiveLogger::LogError(fmt::format("{} has a RegisterButtonView but no AbstractButton", Owner().Name()));
    }
    GameAccessor::Dispatch(RegisterButtonCommand(button));
}

} // namespace Halberd
