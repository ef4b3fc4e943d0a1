#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// A model that is READY only once both its own data and the game are loaded.
class AbstractGameStateModel : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(AbstractGameStateModel, AbstractStateModel);

public:
    bool IsDataLoaded() const { return _isDataLoaded; }

    /// Once true, it stays true.
    void SetDataLoaded(bool isDataLoaded);

    bool IsGameLoaded() const { return _isGameLoaded; }
    void SetGameLoaded(bool isGameLoaded);

    /// Does nothing: the two flags alone decide the state.
    void SetState(Tessel::ModelState) override {}

    /// Raised only when the data comes before the game.
    Signal<Tessel::ModelState> dataLoaded;

private:
    void CheckReadiness();

    bool _isDataLoaded = false;
    bool _isGameLoaded = false;
};

} // namespace Halberd
