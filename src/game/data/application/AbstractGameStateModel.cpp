/*
 * Combines two flags, set in either order, into one READY state that nothing here takes back.
 */
#include "game/data/application/AbstractGameStateModel.h"

namespace Halberd {

void AbstractGameStateModel::SetDataLoaded(bool isDataLoaded)
{
    if (_isDataLoaded) {
        return;
    }
    _isDataLoaded = isDataLoaded;
    CheckReadiness();
    if (!_isGameLoaded) {
        dataLoaded.Execute(Tessel::ModelState::READY);
    }
}

void AbstractGameStateModel::SetGameLoaded(bool isGameLoaded)
{
    _isGameLoaded = isGameLoaded;
    CheckReadiness();
}

void AbstractGameStateModel::CheckReadiness()
{
    if (State() != Tessel::ModelState::READY && _isDataLoaded && _isGameLoaded) {
        // Goes to the base class because this class's own SetState is empty and would leave the
        // state unchanged.
        Super::SetState(Tessel::ModelState::READY);
    }
}

} // namespace Halberd
