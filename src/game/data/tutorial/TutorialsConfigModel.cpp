/*
 * Announces loaded tutorial data a single time and empties the three containers on reset, which
 * leaves the loaded flag set.
 */
#include "game/data/tutorial/TutorialsConfigModel.h"

namespace Halberd {

void TutorialsConfigModel::SetDataLoaded()
{
    if (!_isDataLoaded) {
        // Set before the signal, so a listener that asks IsDataLoaded() already gets true.
        _isDataLoaded = true;
        dataLoaded.Execute(Tessel::ModelState::READY);
    }
}

void TutorialsConfigModel::Reset()
{
    tutorialConfigs.clear();
    tutorialsById.Clear();
    tutorialIdsByReference.Clear();
}

} // namespace Halberd
