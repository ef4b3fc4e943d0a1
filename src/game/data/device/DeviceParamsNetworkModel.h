#pragma once

#include "game/data/device/DeviceParamsModel.h"
#include "game/data/network/NetworkResponseModel.h"

namespace Halberd {

/// The answer to "deviceparams.connect", with every parameter still a text.
class DeviceParamsNetworkModel final : public NetworkResponseModel
{
    DECLARE_TYPE(DeviceParamsNetworkModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<DeviceParamsNetworkModel>& type);

    void Reset() override;

    OrderedMap<std::string, std::string> parameters;

    /// The type of each parameter, by position: "boolean", "integer", "float", "flags", or else a plain text.
    std::vector<std::string> types;

    /// The parameters are not final until the device has run the performance test.
    bool doBench = false;
    std::vector<int> ruleCategories;
    int deviceScore = DeviceParamsModel::NO_SCORE;
};

} // namespace Halberd
