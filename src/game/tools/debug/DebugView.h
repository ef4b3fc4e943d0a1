#pragma once

#include "game/net/bridge/VantorComplientView.h"

#include <optional>

namespace Halberd {

class CustomText;
class DeviceParamsModel;
class DynamicResolutionModel;
class GameInitModel;
class NetworkService;
class PerformanceModel;
struct JobSequenceProgress;

/// The developers' overlay: the frame rate, the memory in use, the server environment, the build, the resolution
/// scale and size, the device's score and, during the start-up, the jobs in progress. It only reads, and switches
/// itself off at once unless a development build was asked to show it. Its labels take no touch.
class DebugView final : public VantorComplientView
{
    DECLARE_TYPE(DebugView, VantorComplientView);

public:
    static constexpr char FPS_MESSAGE[] = "{0} FPS";
    static constexpr char MEMORY_MESSAGE[] = "{0} MB";
    static constexpr char RESOLUTION_SCALE[] = "Resolution Scale: ";
    static constexpr char PERFORMANCE_SCORE[] = "Performance Score: ";
    static constexpr char BUILD_INFO_MESSAGE[] = "Build {0} : Latest revision included [{1}]";
    static constexpr char OPTIONAL_BUILD_UNSHELVE_MESSAGE[] = " + Unshelved [{0}]";
    static constexpr char BUILD_INFO_RESOURCE[] = "buildInfo";

    /// Written by the build: its number, the latest revision in it, and a change laid over that revision, or 0.
    struct BuildInfo
    {
        int build = 0;
        int revision = 0;
        int unshelve = 0;
    };

    static void Describe(TypeBuilder<DebugView>& type);

    /// Nothing for a missing, empty or unreadable text; missing keys read as 0.
    static std::optional<BuildInfo> ParseBuildInfo(std::string_view text);
    static std::string BuildInfoText(const BuildInfo& buildInfo);

    /// Decimal megabytes, truncated.
    static std::string MemoryText(std::uint64_t allocatedBytes);

    /// At most two decimals, without trailing zeros.
    static std::string ScaleText(float scale);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void OnCurrentFpsChanged(int fps);
    void OnResolutionScaleChanged(float scale);
    void OnDeviceParamsInitialized();
    void OnProgress(const JobSequenceProgress& progress);
    void OnConnected(bool success, int code);
    void FindEnvironment();
    static void SetLabel(const Handle<CustomText>& label, std::string text);

    Handle<CustomText> _fps;
    Handle<CustomText> _memory;
    Handle<CustomText> _environment;
    Handle<CustomText> _buildInfoGUI;
    Handle<CustomText> _resolutionScale;
    Handle<CustomText> _performanceScore;
    Handle<CustomText> currentJobLabel;
    Handle<CustomText> resolution;
    Handle<NetworkService> _networkService;
    Handle<PerformanceModel> _performanceModel;
    Handle<DynamicResolutionModel> _dynamicResolutionModel;
    Handle<DeviceParamsModel> deviceParamsModel;
    Handle<GameInitModel> gameInitModel;
    std::optional<BuildInfo> _buildInfo;
    std::string environment;
};

} // namespace Halberd
