#pragma once

#include "base/object/Delegate.h"
#include "game/net/client/ResponseInfo.h"
#include "game/net/router/NetworkErrors.h"

namespace Halberd {

/// Turns a failure that the router reports into one of nine reactions, any of which its owner may leave empty.
class VantorErrorNetworkHandler final : public Object
{
    DECLARE_TYPE(VantorErrorNetworkHandler, Object);

public:
    using Reaction = Delegate<void(const ResponseInfo&)>;

    /// The listener of Network::onError.
    void Handle(NetworkErrorEventArgs& args);

    Reaction connectionLost;
    Reaction connectionLow;
    Reaction maintenance;
    Reaction accessDenied;
    Reaction customError;
    Reaction networkError;

    Action bundleDownloadCancelled;
    Action lowDiscSpace;
    Delegate<void(const std::string& bundleName, const std::string& error)> bundleDownloadError;

private:
    void HandleProtocolError(const ProtocolErrorEventArgs& args);
    void HandleDenial(const ProtocolErrorEventArgs& args);
};

} // namespace Halberd
