#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractService.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/net/bridge/ReadinessWatch.h"

namespace Halberd {

/// The base of the game's Tessel services, which reach both frameworks. GetModel finds the core framework's models
/// here, and GetTesselModel the context's. An override of Start or Destroy calls this one's.
class VantorComplientService : public Tessel::AbstractService, public GameAccessor
{
    DECLARE_TYPE(VantorComplientService, Tessel::AbstractService);

public:
    using GameAccessor::Dispatch;
    using GameAccessor::GetModel;

    void Dispatch(Ref<Tessel::TesselEvent> event) const { DispatchTessel(this, std::move(event)); }

protected:
    void Start() override;
    void Destroy() override;

    /// Once: the place to fetch models and services.
    virtual void OnCustomTesselReady() {}

    /// Once, when the configuration and the player's data are loaded.
    virtual void OnCustomGameInitialized() {}

private:
    const Ref<ReadinessWatch> _readiness = New<ReadinessWatch>();
};

} // namespace Halberd
