#include "game/app/SamplePresets.h"

#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void ApplySamplePresets()
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = true;

    // The sample game has no forced tutorial. Completing one would turn the cinematics off, so they are set too.
    Preferences& preferences = Global<Preferences>();
    for (const char* key : {PrefHelper::TUTORIAL_COMPLETED, PrefHelper::CINEMATIC_ENABLE}) {
        if (!preferences.HasKey(key)) {
            preferences.SetInt(key, 1);
        }
    }
}

} // namespace Halberd
