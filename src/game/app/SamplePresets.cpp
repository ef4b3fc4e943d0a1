/*
 * Prepares a run in two ways: one function sets switches in memory, the other writes preferences
 * and saves them.
 */
#include "game/app/SamplePresets.h"

#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void ApplySamplePresets()
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = true;
    // The sample's first chapter closes on a cinematic of its own.
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
}

void MarkForcedTutorialDone()
{
    Preferences& preferences = Global<Preferences>();
    for (const char* key : {PrefHelper::TUTORIAL_COMPLETED, PrefHelper::CINEMATIC_ENABLE}) {
        // Tests for the key and not its value, so a stored 0 stays 0.
        if (!preferences.HasKey(key)) {
            preferences.SetInt(key, 1);
        }
    }
    preferences.Save();
}

} // namespace Halberd
