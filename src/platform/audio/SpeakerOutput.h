#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace Engine {

/// The device's speakers, or null when it has none.
std::unique_ptr<AudioOutput> OpenSpeakers();

} // namespace Engine
