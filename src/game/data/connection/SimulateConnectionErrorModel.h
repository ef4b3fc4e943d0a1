#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/connection/NetworkConnectionErrorEnum.h"

namespace Halberd {

/// Lets a tester bring up the screen of a network error that has not happened.
class SimulateConnectionErrorModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(SimulateConnectionErrorModel, Object);

public:
    void SimulateNetworkError(NetworkConnectionErrorEnum error)
    {
        currentError = error;
        onSimulateNetworkError.Execute(error);
    }

    void Reset() override {}
    void Destroy() override {}

    std::optional<NetworkConnectionErrorEnum> currentError;
    Signal<NetworkConnectionErrorEnum> onSimulateNetworkError;
};

} // namespace Halberd
