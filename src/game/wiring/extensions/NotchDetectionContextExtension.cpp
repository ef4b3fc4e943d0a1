#include "game/wiring/extensions/NotchDetectionContextExtension.h"

#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "game/presentation/safe-area/NotchDetectionServices.h"
#include "game/presentation/safe-area/SafeAreaModel.h"

namespace Halberd {

void NotchDetectionContextExtension::BindExtensionModels()
{
    if (IS_NOTCH_SIMULATION_ENABLED) {
        BindModel<SimulatedNotchSafeAreaModel>();
    } else {
        BindModel<SafeAreaModel>();
    }
}

void NotchDetectionContextExtension::BindExtensionServices()
{
    // Android before version 9 does not report its safe area; the service measures the notch itself there.
    if (Global<SharedSymbols>().IS_ON_ANDROID_DEVICE) {
        BindService<AndroidNotchDetectionService>();
    } else {
        BindService<DefaultNotchDetectionService>();
    }
}

} // namespace Halberd
