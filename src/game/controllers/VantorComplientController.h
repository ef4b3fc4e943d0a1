#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractController.h"
#include "game/data/bridge/TesselBridge.h"

namespace Vantor {
class Request;
}

namespace Halberd {

/// The base of the controllers that reach both frameworks. GetModel finds the core framework's models here;
/// GetTesselModel and GetService find the context's.
class VantorComplientController : public Tessel::AbstractController, public GameAccessor
{
    DECLARE_TYPE(VantorComplientController, Tessel::AbstractController);

public:
    using GameAccessor::Dispatch;
    using GameAccessor::GetModel;

    void Dispatch(Ref<Tessel::TesselEvent> event) const { DispatchTessel(this, std::move(event)); }

protected:
    static void Send(Ref<Request> request);
};

} // namespace Halberd
