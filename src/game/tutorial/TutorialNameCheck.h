#pragma once

#include "framework/core/TypeList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halberd {

/// What a tutorial file names that leads nowhere: a popup class, an application state class among `applicationStates`,
/// or a state's name, that the game does not have. One line for each, naming its chain. The content check asks it
/// without a running game, so the states are those that the game's setup lists.
std::vector<std::string> FindTutorialNamesLeadingNowhere(std::string_view tutorialFile,
                                                         const TypeList& applicationStates);

} // namespace Halberd
