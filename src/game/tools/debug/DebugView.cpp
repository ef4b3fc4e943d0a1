/*
 * Fills the overlay's labels from models, services and a build resource. OnCustomTesselReady
 * decides whether the overlay runs at all, fetches its sources and binds one handler to each; the
 * handlers then turn every reported change into text, and OnCustomDestroy takes the same handlers
 * off again. Memory and the environment's name are instead written from OnUpdate. Most text passes
 * through SetLabel, which tolerates a missing label and leaves an unchanged one alone.
 */
#include "game/tools/debug/DebugView.h"

#include "base/json/Json.h"
#include "base/text/Numbers.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/device/GameServerEndpoint.h"
#include "game/data/device/PerformanceModel.h"
#include "game/helpers/device/ProcessMemory.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/net/client/NetworkService.h"
#include "game/presentation/rendering/DynamicResolutionModel.h"
#include "game/startup/JobSequence.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// A missing key reads as 0, but a value of another kind throws, so {"build": "12"} is not mistaken
// for a build without a number.
int IntegerOf(const Json::Members& members, std::string_view key)
{
    const Json* value = members.Find(key);
    if (!value) {
        return 0;
    }
    if (!value->IsInt64()) {
        throw FormatError(fmt::format("\"{}\" is not a whole number", key));
    }
    // Every int is exact in a double, so the detour through double alters no value that fits the
    // result.
    return Numbers::RoundChecked<int>(static_cast<double>(value->AsInt64()));
}

} // namespace

void DebugView::Describe(TypeBuilder<DebugView>& type)
{
    type.Field("fps", &DebugView::_fps).Required();
    type.Field("memory", &DebugView::_memory).Required();
    type.Field("environment", &DebugView::_environment).Required();
    // The name "buildInfo" belongs to the label. The parsed numbers are held in _buildInfo, which
    // is not a described field.
    type.Field("buildInfo", &DebugView::_buildInfoGUI).Required();
    type.Field("resolutionScale", &DebugView::_resolutionScale).Required();
    type.Field("performanceScore", &DebugView::_performanceScore).Required();
    type.Field("currentJobLabel", &DebugView::currentJobLabel).Required();
    type.Field("resolution", &DebugView::resolution).Required();
}

std::optional<DebugView::BuildInfo> DebugView::ParseBuildInfo(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const Json document = Json::Parse(text);
        // Valid JSON may still be a list or a bare number; the test has to come before AsObject is
        // called.
        if (!document.IsObject()) {
            return std::nullopt;
        }
        const Json::Members& members = document.AsObject();
        return BuildInfo{.build = IntegerOf(members, "build"),
                         .revision = IntegerOf(members, "revision"),
                         .unshelve = IntegerOf(members, "unshelve")};
    } catch (const Error&) {
        // An Error from the parser or from IntegerOf ends as "no build info", so a bad resource
        // costs the overlay one label and not the rest of its set-up.
        return std::nullopt;
    }
}

// Build 12 at revision 3400 gives "Build 12 : Latest revision included [3400]"; an unshelve of
// 3456 adds " + Unshelved [3456]", while 0 adds nothing.
std::string DebugView::BuildInfoText(const BuildInfo& buildInfo)
{
    std::string text = fmt::format(BUILD_INFO_MESSAGE, buildInfo.build, buildInfo.revision);
    if (buildInfo.unshelve != 0) {
        text += fmt::format(OPTIONAL_BUILD_UNSHELVE_MESSAGE, buildInfo.unshelve);
    }
    return text;
}

std::string DebugView::MemoryText(std::uint64_t allocatedBytes)
{
    // A megabyte is 1,000,000 bytes here, not 1,048,576, and the cast drops the fraction:
    // 1,999,999 bytes show as "1 MB".
    const auto megabytes = static_cast<int>(static_cast<float>(allocatedBytes) / 1'000'000.0f);
    return fmt::format(MEMORY_MESSAGE, megabytes);
}

std::string DebugView::ScaleText(float scale)
{
    // For example 0.5 gives "0.5" and 1 gives "1".
    return Numbers::Format(scale, "0.##");
}

// The comparison lets OnUpdate call this every frame without setting the same text again. The text
// is taken by value so that it can be moved into the label when it differs.
void DebugView::SetLabel(const Handle<CustomText>& label, std::string text)
{
    if (label && label->GetText() != text) {
        label->SetText(std::move(text));
    }
}

void DebugView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    const Application& application = Global<Application>();
    if (!application.isDevelopmentBuild || !application.isDebugOverlayShown) {
        // Leaving here means that nothing was fetched or bound: the handles are still null, and
        // the tests in OnCustomDestroy skip every unbinding.
        Owner().SetActive(false);
        return;
    }
    // The sandbox has neither a game server nor the performance figures: what is missing keeps its label empty.
    _networkService = GetTesselService<NetworkService>();
    _performanceModel = GetModel<PerformanceModel>();
    _dynamicResolutionModel = GetModel<DynamicResolutionModel>();
    deviceParamsModel = GetModel<DeviceParamsModel>();
    gameInitModel = GetModel<GameInitModel>();

    if (_performanceModel) {
        _performanceModel->currentFpsChanged.Bind({this, &DebugView::OnCurrentFpsChanged});
    }
    if (_dynamicResolutionModel) {
        _dynamicResolutionModel->resolutionScaleChanged.Bind({this, &DebugView::OnResolutionScaleChanged});
    }
    if (deviceParamsModel) {
        deviceParamsModel->deviceParamsInitialized.Bind({this, &DebugView::OnDeviceParamsInitialized});
    }
    // This source is joined with Listen, and its counterpart in OnCustomDestroy is Remove, not
    // Unbind.
    if (gameInitModel) {
        gameInitModel->progress.Listen({this, &DebugView::OnProgress});
    }
    // A service that is already initialised may have announced its connection before this view
    // existed, so the environment is looked up at once. Otherwise the lookup waits for
    // OnConnected.
    if (_networkService && _networkService->IsInit()) {
        FindEnvironment();
    } else if (_networkService) {
        _networkService->connected.Bind({this, &DebugView::OnConnected});
    }

    // A missing resource and an unreadable one end alike: _buildInfo stays empty and the label's
    // whole object is switched off, so no blank line is left for it.
    const Ref<TextAsset> buildInfo = Resources::Load<TextAsset>(BUILD_INFO_RESOURCE);
    _buildInfo = buildInfo ? ParseBuildInfo(buildInfo->Text()) : std::nullopt;
    if (_buildInfoGUI) {
        _buildInfoGUI->Owner().SetActive(_buildInfo.has_value());
        if (_buildInfo) {
            _buildInfoGUI->SetText(BuildInfoText(*_buildInfo));
        }
    }
}

// Each handler was bound with a pointer to this view, so all of them must be taken off before it
// goes. A source added to OnCustomTesselReady needs its counterpart here. The base class is torn
// down last, the reverse of the set-up.
void DebugView::OnCustomDestroy()
{
    if (deviceParamsModel) {
        deviceParamsModel->deviceParamsInitialized.Unbind({this, &DebugView::OnDeviceParamsInitialized});
    }
    if (_performanceModel) {
        _performanceModel->currentFpsChanged.Unbind({this, &DebugView::OnCurrentFpsChanged});
    }
    if (_networkService) {
        // This also runs when the service was initialised from the start and connected was never
        // bound, so Unbind has to accept a handler it does not hold.
        _networkService->connected.Unbind({this, &DebugView::OnConnected});
    }
    if (_dynamicResolutionModel) {
        _dynamicResolutionModel->resolutionScaleChanged.Unbind({this, &DebugView::OnResolutionScaleChanged});
    }
    if (gameInitModel) {
        gameInitModel->progress.Remove({this, &DebugView::OnProgress});
    }
    VantorComplientView::OnCustomDestroy();
}

// The heap's size is polled because no event reports it. The environment's label gets its text
// only here, since FindEnvironment just stores the name; until a name is found the text is empty.
void DebugView::OnUpdate()
{
    SetLabel(_environment, environment);
    SetLabel(_memory, MemoryText(ProcessMemory::HeapBytes()));
}

void DebugView::OnCurrentFpsChanged(int fps)
{
    SetLabel(_fps, fmt::format(FPS_MESSAGE, fps));
}

void DebugView::OnResolutionScaleChanged(float scale)
{
    SetLabel(_resolutionScale, RESOLUTION_SCALE + ScaleText(scale));
    // The screen's size is read at the moment the scale changes, so both labels describe the same
    // state.
    const Vector2Int size = Global<Screen>().Size();
    SetLabel(resolution, fmt::format("Resolution: {} {}", size.x, size.y));
}

void DebugView::OnDeviceParamsInitialized()
{
    if (deviceParamsModel) {
        SetLabel(_performanceScore, PERFORMANCE_SCORE + std::to_string(deviceParamsModel->deviceScore));
    }
}

// At a progress of 0.4 the label shows the sequence's own text; at 1 it is emptied, as it is for a
// sequence that is not a JobSequence.
void DebugView::OnProgress(const JobSequenceProgress& progress)
{
    const bool isDone = progress.progress >= 1;
    const auto* jobs = Cast<JobSequence>(progress.sequence);
    SetLabel(currentJobLabel, isDone || !jobs ? std::string() : jobs->ToString());
}

void DebugView::OnConnected(bool, int)
{
    FindEnvironment();
}

// Only the environment's name is shown, never its settings.
void DebugView::FindEnvironment()
{
    // The addresses are compared character by character, so even an extra slash at the end
    // prevents a match. The first match wins, and without one the name stays as it was.
    const std::string& address = Global<GameServerEndpoint>().environmentUrl;
    for (const auto& [name, url] : Global<DeploymentSettings>().serverUrls) {
        if (url == address) {
            environment = EnumName(name);
            return;
        }
    }
}

} // namespace Halberd
