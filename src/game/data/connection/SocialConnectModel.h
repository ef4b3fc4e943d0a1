#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// Whether an account of the platform's game service is tied to the player.
class SocialConnectModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(SocialConnectModel, Object);

public:
    bool IsConnected() const { return _isConnected; }

    /// Raises `connectionReady` for every true, also a repeated one.
    void SetConnected(bool isConnected)
    {
        _isConnected = isConnected;
        if (isConnected) {
            connectionReady.Execute();
        }
    }

    void Reset() override { _isConnected = false; }
    void Destroy() override {}

    Signal<> connectionReady;

private:
    bool _isConnected = false;
};

} // namespace Halberd
