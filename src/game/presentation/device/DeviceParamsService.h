#pragma once

#include "framework/game/Service.h"
#include "game/data/device/DeviceParamsNetworkModel.h"
#include "game/net/client/Activity.h"
#include "game/presentation/device/LaunchConnectionCommand.h"
#include "game/presentation/device/PerformanceTester.h"

namespace Halberd {

class NetworkService;

/// Gets this device's graphics parameters from the server, running the performance test if the server wants it.
class DeviceParamsService final : public Service
{
    DECLARE_TYPE(DeviceParamsService, Service);

public:
    DeviceParamsService();

private:
    void OnLaunchConnectionCommand(const LaunchConnectionCommand& command);
    void OnConnect(bool success, int code);
    void OnFinishPerformanceTest(const PerformanceTestResult& result);

    /// Takes whatever the server has answered so far.
    void OnProcessFinished();

    /// Adds the fields that name the device.
    void Send(std::string activityName, Json::Members parameters, NetworkCallback callback);

    Handle<DeviceParamsModel> _deviceParamsModel = GetModel<DeviceParamsModel>();
    const Ref<DeviceParamsNetworkModel> _deviceParamsNetworkModel = New<DeviceParamsNetworkModel>();
};

} // namespace Halberd
