/*
 * Registers the grid point once its smart object exists. When the view is ready, the object is
 * either found on the controller of the same scene object or awaited through smartObjectCreated.
 * Both ways lead to RegisterSmartObject, which fills the blackboard and dispatches the command.
 */
#include "game/battle/arena/DeployGridPointView.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/helpers/battle/BlackboardHelper.h"

namespace Halberd {

using Quillon::SmartObject;
using Quillon::SmartObjectController;

void DeployGridPointView::Describe(TypeBuilder<DeployGridPointView>& type)
{
    type.Field("team", &Self::Team);
    type.Field("gridRow", &Self::GridRow);
    type.Field("gridLine", &Self::GridLine);
}

void DeployGridPointView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    smartObjectController = &Owner().RequireComponent<SmartObjectController>();
    if (smartObjectController->smartObject) {
        RegisterSmartObject(*smartObjectController->smartObject);
        return;
    }
    smartObjectController->smartObjectCreated.Bind({this, &Self::RegisterSmartObject});
}

void DeployGridPointView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The controller is null when the view is destroyed without ever having been ready.
    if (smartObjectController) {
        smartObjectController->smartObjectCreated.Unbind({this, &Self::RegisterSmartObject});
    }
    smartObjectController = nullptr;
}

// Unbinds itself first, so a point that waited registers only once. Row and line are written
// before the command goes out, so its handler can already read them from the blackboard.
void DeployGridPointView::RegisterSmartObject(SmartObject& smartObject)
{
    smartObjectController->smartObjectCreated.Unbind({this, &Self::RegisterSmartObject});
    smartObject.data->Set<int>(BlackboardHelper::GRID_ROW, GridRow);
    smartObject.data->Set<int>(BlackboardHelper::GRID_LINE, GridLine);
    Dispatch(RegisterGridPointCommand(Ref(&smartObject), *this));
}

} // namespace Halberd
