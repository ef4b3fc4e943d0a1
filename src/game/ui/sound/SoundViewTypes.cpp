/*
 * Adds the sound views and SoundManager to the type registry in one call.
 */
#include "game/ui/sound/SoundViewTypes.h"

#include "game/ui/sound/SoundManager.h"
#include "game/ui/sound/SoundViews.h"

namespace Halberd {

void RegisterSoundViewTypes(TypeRegistry& types)
{
    types.Add<ApplicationAudioClipView, SoundEmitterView, SoundGlobalParameterView, AnimationSoundView, SoundManager>();
}

} // namespace Halberd
