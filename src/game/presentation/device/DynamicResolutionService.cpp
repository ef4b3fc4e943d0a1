#include "game/presentation/device/DynamicResolutionService.h"

#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/rendering/DynamicResolutionModel.h"

#include <algorithm>

namespace Halberd {

DynamicResolutionService::DynamicResolutionService()
    : _sceneModel(GetModel<SceneModel>()), _dynamicResolutionModel(GetModel<DynamicResolutionModel>())
{
    _sceneModel->sceneLoadStarted.Bind({this, &DynamicResolutionService::OnSceneLoadStarted});
    _sceneModel->sceneLoadCompleted.Bind({this, &DynamicResolutionService::OnSceneLoadCompleted});
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &DynamicResolutionService::OnTesselReady});
}

void DynamicResolutionService::OnTesselReady()
{
    _deviceParamsProxyModel = GetTesselModel<DeviceParamsProviderModel>(this);
    _deviceParamsProxyModel->stateChanged.Bind({this, &DynamicResolutionService::OnDeviceParamsStateChanged});
    OnDeviceParamsStateChanged(_deviceParamsProxyModel->State());
}

void DynamicResolutionService::OnDeviceParamsStateChanged(Tessel::ModelState state)
{
    if (state != Tessel::ModelState::READY) {
        return;
    }
    _deviceParamsProxyModel->stateChanged.UnbindAll(this);
    _minScale = _deviceParamsProxyModel->minResolutionScale;
    _maxScale = _deviceParamsProxyModel->maxResolutionScale;
}

void DynamicResolutionService::OnSceneLoadStarted(const std::string& name)
{
    _isMeasureEnabled = false;
    _loadingScenes.Add(name);
}

void DynamicResolutionService::OnSceneLoadCompleted(const std::string& name)
{
    _loadingScenes.Remove(name);
    if (_sceneModel->HasScene(SceneHelper::HUB_SCREEN_2D_SCENE_NAME) &&
        _sceneModel->HasScene(SceneHelper::HUB_SCREEN_3D_SCENE_NAME)) {
        _isInitialized = true;
    }
    if (_isInitialized && _loadingScenes.IsEmpty()) {
        ResetFrameValue(WAIT_TIME_AFTER_LOADING);
        _isMeasureEnabled = true;
    }
}

void DynamicResolutionService::OnReset()
{
    _isMeasureEnabled = false;
    _isInitialized = false;
    _loadingScenes.Clear();
    ApplyResolution(1);
}

void DynamicResolutionService::Update()
{
    if (!_isMeasureEnabled || Time::RealTime() < _benchmarkDelay) {
        return;
    }
    ++_frameCount;
    if (Time::RealTime() >= _benchmarkEndTimer) {
        AdaptResolution(static_cast<int>(static_cast<float>(_frameCount) / BENCHMARK_TIME));
        ResetFrameValue(0);
    }
}

void DynamicResolutionService::AdaptResolution(int fps)
{
    const float scale = _dynamicResolutionModel->ResolutionScale();
    if (fps < FPS_TO_DECREASE_RESOLUTION && scale > _minScale) {
        ApplyResolution(std::max(scale - RESOLUTION_CHANGE_STEP, _minScale));
    } else if (fps > FPS_TO_INCREASE_RESOLUTION && scale < _maxScale) {
        ApplyResolution(std::min(scale + RESOLUTION_CHANGE_STEP, _maxScale));
    }
}

void DynamicResolutionService::ApplyResolution(float scale)
{
    _dynamicResolutionModel->SetResolutionScale(scale);
    Screen& screen = Global<Screen>();
    screen.SetResolution(Vector2Int(Vector2(screen.NativeSize()) * scale));
}

void DynamicResolutionService::ResetFrameValue(float delay)
{
    _benchmarkDelay = Time::RealTime() + delay;
    _benchmarkEndTimer = _benchmarkDelay + BENCHMARK_TIME;
    _frameCount = 0;
}

} // namespace Halberd
