#pragma once

#include "base/types/Type.h"
#include "engine/device/DeviceInfo.h"

namespace Halberd {

/// The servers that this run talks to. It is also the environment switcher's answer.
struct EnvironmentSwitcherConfig
{
    static constexpr char ENVIRONMENT_PRODUCTION[] = "production";
    static constexpr char ENVIRONMENT_DEVELOPMENT[] = "development";

    static void Describe(TypeBuilder<EnvironmentSwitcherConfig>& type)
    {
        type.Field("serverUrl", &EnvironmentSwitcherConfig::serverUrl);
        type.Field("environment", &EnvironmentSwitcherConfig::environment);
        type.Field("platform", &EnvironmentSwitcherConfig::platform);
        type.Field("bundlesCategory", &EnvironmentSwitcherConfig::bundlesCategory);
    }

    std::string serverUrl;
    std::string environment;
    RuntimePlatform platform = RuntimePlatform::Android;

    /// Such as "PROD" or "DEV".
    std::string bundlesCategory;
};

} // namespace Halberd
