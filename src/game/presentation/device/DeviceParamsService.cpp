#include "game/presentation/device/DeviceParamsService.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Utf8.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/net/client/NetworkService.h"

namespace Halberd {
namespace {

template <class T>
std::optional<DeviceParameter> ParseAs(std::string_view text)
{
    const std::optional<T> value = Numbers::TryParse<T>(text);
    return value ? std::optional<DeviceParameter>(*value) : std::nullopt;
}

std::vector<std::string> SplitFlags(std::string_view text)
{
    std::vector<std::string> flags;
    for (const char32_t flag : Utf8::Decode(text)) {
        flags.push_back(Utf8::Encode(std::u32string(1, flag)));
    }
    return flags;
}

std::optional<DeviceParameter> Convert(std::string_view type, const std::string& text)
{
    if (type == "boolean") {
        return ParseAs<bool>(text);
    }
    if (type == "integer") {
        const std::optional<DeviceParameter> small = ParseAs<int32_t>(text);
        return small ? small : ParseAs<int64_t>(text);
    }
    if (type == "float") {
        return ParseAs<float>(text);
    }
    if (type == "flags") {
        return SplitFlags(text);
    }
    return text;
}

void StoreParameters(const DeviceParamsNetworkModel& answer, DeviceParamsModel& model)
{
    if (answer.parameters.Size() != Count(answer.types)) {
        LiveLogger::LogError("[DeviceParamsService] Device params config is broken, there's probably a duplicate in "
                             "the params config. (QMVR-26417)");
        return;
    }
    size_t index = 0;
    for (const auto& [name, text] : answer.parameters) {
        if (std::optional<DeviceParameter> value = Convert(answer.types[index++], text)) {
            model.AddParams(name, std::move(*value));
        }
    }
}

} // namespace

DeviceParamsService::DeviceParamsService()
{
    BindCommand(&DeviceParamsService::OnLaunchConnectionCommand);
}

void DeviceParamsService::OnLaunchConnectionCommand(const LaunchConnectionCommand& command)
{
    _deviceParamsNetworkModel->Reset();
    const DeviceDescription& device = DeviceParamsModel::Description();
    Json::Members parameters{
        {"vendor", device.vendor},
        {"gpu", device.gpu},
        {"screenWidth", device.screenWidth},
        {"screenHeight", device.screenHeight},
    };
    if (command.isForcedScore) {
        parameters.Set("forcedScore", *command.isForcedScore);
    }
    Send("deviceparams.connect", std::move(parameters), {this, &DeviceParamsService::OnConnect});
}

void DeviceParamsService::OnConnect(bool success, int)
{
    if (success && _deviceParamsNetworkModel->doBench) {
        PerformanceTester::StartTest({this, &DeviceParamsService::OnFinishPerformanceTest});
    } else {
        OnProcessFinished();
    }
}

void DeviceParamsService::OnFinishPerformanceTest(const PerformanceTestResult& result)
{
    if (!result.testWasSuccessful) {
        OnProcessFinished();
        return;
    }
    Json::Members parameters{
        {"frameCount", std::to_string(result.frameCount)},
        {"duration", std::to_string(result.duration)},
        {"version", std::to_string(result.version)},
    };
    Send("deviceparams.bench", std::move(parameters), {this, [this](bool, int) { OnProcessFinished(); }});
}

void DeviceParamsService::OnProcessFinished()
{
    StoreParameters(*_deviceParamsNetworkModel, *_deviceParamsModel);
    _deviceParamsModel->deviceScore = _deviceParamsNetworkModel->deviceScore;
    _deviceParamsModel->scoreCategories = _deviceParamsNetworkModel->ruleCategories;
    _deviceParamsModel->NotifyDeviceParamsInitialized();
}

void DeviceParamsService::Send(std::string activityName, Json::Members parameters, NetworkCallback callback)
{
    const DeviceDescription& device = DeviceParamsModel::Description();
    parameters.Set("device", device.device);
    parameters.Set("deviceUniqueId", device.deviceUniqueId);
    parameters.Set("platform", device.platform);
    GetTesselService<NetworkService>()->PushActivity({
        .name = std::move(activityName),
        .parameters = std::move(parameters),
        .model = _deviceParamsNetworkModel,
        .callback = std::move(callback),
    });
}

} // namespace Halberd
