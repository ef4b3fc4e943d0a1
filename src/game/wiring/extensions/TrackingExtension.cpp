/*
 * Adds the application's model and three services, and binds no event to a controller.
 */
#include "game/wiring/extensions/TrackingExtension.h"

#include "game/data/application/ApplicationModel.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

void TrackingExtension::BindExtensionModels()
{
    BindModel<ApplicationModel>();
}

void TrackingExtension::BindExtensionServices()
{
    // The tracking service is bound first, so it starts and updates ahead of the inventory and
    // progression services.
    BindService<KPITrackingService>();
    BindService<InventoryService>();
    BindService<ProgressionService>();
}

} // namespace Halberd
