#pragma once

#include "base/signals/Signal.h"
#include "framework/collections/Observable.h"
#include "framework/data/StateModel.h"
#include "game/data/application/JobSequenceProgress.h"

namespace Halberd {

/// How far the start-up jobs have come.
class GameInitModel final : public StateModel
{
    DECLARE_TYPE(GameInitModel, StateModel);

public:
    bool IsInitialized() const { return _isInitialized; }

    /// Raises `gameInitialized` every time, whatever the value.
    void SetInitialized(bool isInitialized)
    {
        _isInitialized = isInitialized;
        gameInitialized.Execute();
    }

    /// Drops the listeners of `progress` too.
    void Reset() override
    {
        progress.Clear();
        _isInitialized = false;
    }

    Observable<JobSequenceProgress> progress;
    Signal<> gameInitialized;

private:
    bool _isInitialized = false;
};

} // namespace Halberd
