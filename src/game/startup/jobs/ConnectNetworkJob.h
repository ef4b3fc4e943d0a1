#pragma once

#include "game/startup/Job.h"

namespace Halberd {

class ConnectionModel;
class NetworkService;
class VantorObjectSynchronizer;
struct ResponseInfo;

/// Logs in to the game server. Only a success ends it: after a failure the error popup offers another try.
class ConnectNetworkJob final : public Job
{
    DECLARE_TYPE(ConnectNetworkJob, Job);

public:
    static void Describe(TypeBuilder<ConnectNetworkJob>& type);

    /// On a device's first start, creates the player's identity.
    ConnectNetworkJob();
    ~ConnectNetworkJob() override;

private:
    void PrepareData() override;
    Task<> Run() override;
    void FinalizeData() override;

    void PointConnectionModelAtLiveModels();
    void NetworkServiceInitializedHandler(bool success, int code);
    void NetworkServiceInitializedHandlerContinued(bool success, int code);
    void OnConnectionLost(const ResponseInfo& info);

    const std::string _guid;

    /// A developer's choice of server, which gets a second login.
    const std::string _cheatEnvUrl;

    Handle<ConnectionModel> _connectionModel;
    Handle<NetworkService> _networkService;
    Ref<VantorObjectSynchronizer> _objectSynchronizer;
};

} // namespace Halberd
