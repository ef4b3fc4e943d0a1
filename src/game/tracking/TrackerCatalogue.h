#pragma once

#include "base/object/Ref.h"

#include <vector>

namespace Halberd {

class Tracker;

/// The trackers of the game, in the order in which they are built and hear a shared signal.
namespace TrackerCatalogue {

/// Each is bound as soon as it is built, but has no send delegate yet.
std::vector<Ref<Tracker>> CreateTrackers();

} // namespace TrackerCatalogue
} // namespace Halberd
