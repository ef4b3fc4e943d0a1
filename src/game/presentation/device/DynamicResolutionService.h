#pragma once

#include "base/containers/OrderedSet.h"
#include "framework/game/Service.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

class DeviceParamsProviderModel;
class DynamicResolutionModel;
class SceneModel;

/// Draws fewer pixels while the frame rate is too low, and more again when there is room. It measures from the hub on,
/// and never around a scene's loading. Times are real seconds.
class DynamicResolutionService final : public RuntimeService
{
    DECLARE_TYPE(DynamicResolutionService, RuntimeService);

public:
    static constexpr int FPS_TO_DECREASE_RESOLUTION = 20;
    static constexpr int FPS_TO_INCREASE_RESOLUTION = 28;
    static constexpr float BENCHMARK_TIME = 3;
    static constexpr float RESOLUTION_CHANGE_STEP = 0.1f;
    static constexpr float WAIT_TIME_AFTER_LOADING = 1;

    DynamicResolutionService();

private:
    void OnTesselReady();
    void OnDeviceParamsStateChanged(Tessel::ModelState state);
    void OnSceneLoadStarted(const std::string& name);
    void OnSceneLoadCompleted(const std::string& name);
    void OnReset() override;

    void Update() override;
    void AdaptResolution(int fps);
    void ApplyResolution(float scale);
    void ResetFrameValue(float delay);

    Handle<SceneModel> _sceneModel;
    Handle<DynamicResolutionModel> _dynamicResolutionModel;
    Handle<DeviceParamsProviderModel> _deviceParamsProxyModel;
    OrderedSet<std::string> _loadingScenes;
    bool _isMeasureEnabled = false;

    /// The hub has been seen loaded.
    bool _isInitialized = false;
    float _minScale = 0.5f;
    float _maxScale = 1;

    /// When the window of counting opens and closes.
    double _benchmarkDelay = 0;
    double _benchmarkEndTimer = 0;
    int _frameCount = 0;
};

} // namespace Halberd
