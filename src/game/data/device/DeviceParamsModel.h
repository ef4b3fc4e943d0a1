#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

#include <variant>

namespace Halberd {

using DeviceParameter = std::variant<bool, int32_t, int64_t, float, std::vector<std::string>, std::string>;
using DeviceParameters = OrderedMap<std::string, DeviceParameter>;

/// The device as the server is told of it.
struct DeviceDescription
{
    DeviceDescription();

    Vector2Int maxResolution;
    std::string deviceUniqueId;
    std::string device;
    std::string platform;
    std::string vendor;
    std::string gpu;
    std::string screenWidth;
    std::string screenHeight;
};

/// The graphics parameters and the score that the server has given this device.
class DeviceParamsModel final : public StateModel
{
    DECLARE_TYPE(DeviceParamsModel, StateModel);

public:
    static constexpr int NO_SCORE = -1;

    /// Taken once, when it is first asked for.
    static const DeviceDescription& Description();

    const DeviceParameters& Parameters() const { return _parameters; }

    /// Adds or replaces.
    void AddParams(std::string name, DeviceParameter value) { _parameters.Set(std::move(name), std::move(value)); }

    bool IsInitialized() const { return _isInitialized; }
    void NotifyDeviceParamsInitialized();

    /// The categories stay.
    void Reset() override;

    int deviceScore = NO_SCORE;

    /// The quality levels that the settings offer at this score.
    std::vector<int> scoreCategories;

    Signal<> deviceParamsInitialized;

private:
    DeviceParameters _parameters;
    bool _isInitialized = false;
};

} // namespace Halberd
