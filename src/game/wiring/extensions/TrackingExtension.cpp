#include "game/wiring/extensions/TrackingExtension.h"

#include "game/data/application/ApplicationModel.h"
#include "game/flow/events/KpiMeasureEvent.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/tracking/KpiMeasureController.h"

namespace Halberd {

void TrackingExtension::BindExtensionModels()
{
    BindModel<ApplicationModel>();
}

void TrackingExtension::BindExtensionControllers()
{
    BindController<KpiMeasureController>(KpiMeasureEvent::START);
    BindController<KpiMeasureController>(KpiMeasureEvent::STOP_AND_SEND);
}

void TrackingExtension::BindExtensionServices()
{
    BindService<KPITrackingService>();
    BindService<InventoryService>();
    BindService<ProgressionService>();
}

} // namespace Halberd
