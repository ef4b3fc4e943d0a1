#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace Engine {

/// Tells the sound library, through the environment, to open the speakers quietly where a machine has none. Before any
/// thread starts: the environment is not guarded, and a thread that reads it while it grows, as the fonts' search
/// does at the start, reads freed memory.
void QuietenSpeakers();

/// The device's speakers, or null when it has none. QuietenSpeakers has been called.
std::unique_ptr<AudioOutput> OpenSpeakers();

} // namespace Engine
