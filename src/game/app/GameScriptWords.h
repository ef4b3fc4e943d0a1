#pragma once

#include "base/Namespaces.h"

namespace Halberd {

/// Teaches scripted plays about the game's states, popups and start-up. See docs/scripted-play.md.
void AddGameScriptWords();

} // namespace Halberd
