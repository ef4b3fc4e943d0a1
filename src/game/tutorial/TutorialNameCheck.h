#pragma once

#include "framework/core/TypeList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halberd {

/// A name of a tutorial file that leads nowhere, and the cell that holds it.
struct TutorialNameProblem
{
    /// As the file names it: "Tutorial_Action".
    std::string sheet;
    /// Counted from 0 among the sheet's rows.
    size_t row = 0;
    /// The column of the name: "Value".
    std::string column;
    /// Names the row's chain: "CHAIN_FORCED_RECRUIT names no popup 'TamberlinPopup'".
    std::string reason;
};

/// What a tutorial file names that leads nowhere: a popup class, an application state class among `applicationStates`,
/// or a state's name, that the game does not have, in the order in which the file lists them. The content check asks
/// it without a running game, so the states are those that the game's setup lists.
std::vector<TutorialNameProblem> FindTutorialNamesLeadingNowhere(std::string_view tutorialFile,
                                                                 const TypeList& applicationStates);

} // namespace Halberd
