/*
 * Binds to the ready signals of two models and then checks their state, so readiness is reported
 * whether it comes before or after Start. Each handler unbinds its signal before it reports.
 */
#include "game/net/bridge/ReadinessWatch.h"

#include "framework/core/GameAccessor.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"

namespace Halberd {

void ReadinessWatch::Start(Action onTesselReady, Action onGameInitialized)
{
    // A callback run from here may release the owner's last reference; this one keeps the watch
    // alive until Start returns.
    const Ref<ReadinessWatch> keep = this;
    Stop();
    _tesselStateModel = GameAccessor::GetModel<TesselStateModel>();
    _gameInitModel = GameAccessor::GetModel<GameInitModel>();
    _onTesselReady = std::move(onTesselReady);
    _onGameInitialized = std::move(onGameInitialized);

    _tesselStateModel->tesselReady.Bind({this, &ReadinessWatch::OnTesselReady});
    if (_tesselStateModel->IsTesselReady()) {
        OnTesselReady();
    }

    _gameInitModel->gameInitialized.Bind({this, &ReadinessWatch::OnGameInitialized});
    if (_gameInitModel->IsInitialized()) {
        OnGameInitialized();
    }
}

void ReadinessWatch::Stop()
{
    _onTesselReady = nullptr;
    _onGameInitialized = nullptr;
    if (_tesselStateModel) {
        _tesselStateModel->tesselReady.UnbindAll(this);
    }
    if (_gameInitModel) {
        _gameInitModel->gameInitialized.UnbindAll(this);
    }
}

void ReadinessWatch::OnTesselReady()
{
    _tesselStateModel->tesselReady.UnbindAll(this);
    // The action is moved out before the call, so it cannot run twice and the callback may call
    // Start or Stop.
    std::exchange(_onTesselReady, nullptr)();
}

void ReadinessWatch::OnGameInitialized()
{
    _gameInitModel->gameInitialized.UnbindAll(this);
    std::exchange(_onGameInitialized, nullptr)();
}

} // namespace Halberd
