#pragma once

#include "content-tool/sound/SoundRecipe.h"
#include "engine/audio/AudioClip.h"

namespace ContentTool {

/// Plays a recipe into a clip. The seed chooses the noise. Throws an ArgumentError for times that make no sense.
Ref<Engine::AudioClip> Synthesize(const SoundRecipe& recipe, int seed = 0);

} // namespace ContentTool
