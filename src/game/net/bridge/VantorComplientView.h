#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/net/bridge/ReadinessWatch.h"

namespace Halberd {

/// The base of the game's screens and of their parts. A view touches no model or service before its hooks tell it that
/// it may. Each hook runs at most once, at creation if its moment has passed, and an override calls its base's first.
///
/// GetModel finds the core framework's models here; GetTesselModel and GetService find the context's.
class VantorComplientView : public Tessel::AbstractView, public GameAccessor
{
    DECLARE_TYPE(VantorComplientView, Tessel::AbstractView);

public:
    using GameAccessor::Dispatch;
    using GameAccessor::GetModel;

    void Dispatch(Ref<Tessel::TesselEvent> event) const { DispatchTessel(this, std::move(event)); }

protected:
    void Initialize() override;

    /// The place to fetch models and services, to bind to them and to show the current state.
    virtual void OnCustomTesselReady() {}

    /// Right after every subclass's OnCustomTesselReady.
    virtual void OnCustomViewInitialized() {}

    /// The configuration and the player's data are loaded.
    virtual void OnCustomGameInitialized() {}

    /// The place to unbind. It runs even if no other hook has, so test each handle first.
    virtual void OnCustomDestroy() {}

private:
    void OnTesselReady();
    void OnDestroy() final;

    const Ref<ReadinessWatch> _readiness = New<ReadinessWatch>();
};

} // namespace Halberd
