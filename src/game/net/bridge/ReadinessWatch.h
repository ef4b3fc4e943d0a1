#pragma once

#include "base/object/Delegate.h"

namespace Halberd {

class GameInitModel;
class TesselStateModel;

/// Tells its owner, once each, that Tessel is ready and that the start-up jobs have finished. Create it with New.
class ReadinessWatch final : public Object
{
public:
    /// What has happened already is reported at once, Tessel's readiness first.
    void Start(Action onTesselReady, Action onGameInitialized);

    /// Reports nothing more.
    void Stop();

private:
    void OnTesselReady();
    void OnGameInitialized();

    Handle<TesselStateModel> _tesselStateModel;
    Handle<GameInitModel> _gameInitModel;
    Action _onTesselReady;
    Action _onGameInitialized;
};

} // namespace Halberd
