#include "game/wiring/extensions/NotchDetectionContextExtension.h"

#include "game/presentation/safe-area/NotchDetectionServices.h"
#include "game/presentation/safe-area/SafeAreaModel.h"

namespace Halberd {

void NotchDetectionContextExtension::BindExtensionModels()
{
    if constexpr (IS_NOTCH_SIMULATION_ENABLED) {
        BindModel<SimulatedNotchSafeAreaModel>();
    } else {
        BindModel<SafeAreaModel>();
    }
}

void NotchDetectionContextExtension::BindExtensionServices()
{
    // Every platform that this game runs on reports its safe area itself.
    BindService<DefaultNotchDetectionService>();
}

} // namespace Halberd
