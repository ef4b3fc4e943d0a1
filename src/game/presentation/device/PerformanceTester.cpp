#include "game/presentation/device/PerformanceTester.h"

#include "base/object/Global.h"
#include "base/tasks/Background.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/device/DeviceInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/helpers/device/CachedPlayerPref.h"
#include "game/helpers/device/DeviceParamsHelper.h"

namespace Halberd {
namespace {

constexpr float HEATING_DURATION = 1;
constexpr int CPU_THREAD_COUNT = 16;
constexpr int TEST_LAYER = 31;
constexpr int SPONGES_PER_SIDE = 5;
constexpr float SPONGE_SCALE = 0.5f;
constexpr Vector3 CAMERA_POSITION{-5, 5, -5};
constexpr int FRAME_RATE_AFTER_TEST = 30;
constexpr int VSYNC_COUNT_AFTER_TEST = 2;

struct TesterState
{
    Handle<PerformanceTester> instance;
    CachedPlayerPrefInt testDuration{"PerformanceTester_TestDuration", -1};
    CachedPlayerPrefInt testFrameCount{"PerformanceTester_TestFrameCount", -1};
    CachedPlayerPrefInt testVersion{"PerformanceTester_TestVersion", -1};
};

void KeepCoreBusy(std::stop_token stop)
{
    // Volatile, or the compiler would drop the work.
    volatile float diagonal = 1;
    while (!stop.stop_requested()) {
        const Matrix4 matrix(static_cast<float>(diagonal));
        diagonal = (matrix * matrix)[0][0];
    }
}

bool EveryCoreIsActive()
{
    const DeviceInfo& device = Global<DeviceInfo>();
    return PerformanceTester::CountCores(device.onlineCores) == device.processorCount;
}

void SetFrameCap(int targetFrameRate, int vSyncCount)
{
    Global<Screen>().targetFrameRate = targetFrameRate;
    Global<Screen>().vSyncCount = vSyncCount;
}

Task<int> CountFrames(float seconds)
{
    const float startTime = Time::UnscaledNow();
    int frameCount = 0;
    do {
        co_await NextFrame();
        ++frameCount;
    } while (Time::UnscaledNow() - startTime < seconds);
    co_return frameCount;
}

void Store(const PerformanceTestResult& result)
{
    TesterState& state = Global<TesterState>();
    state.testDuration.Set(result.duration);
    state.testFrameCount.Set(result.frameCount);
    state.testVersion.Set(result.version);
}

} // namespace

void PerformanceTester::StartTest(TestFinishedDelegate onTestFinished)
{
    if (!onTestFinished) {
        return;
    }
    Handle<PerformanceTester>& instance = Global<TesterState>().instance;
    if (instance) {
        onTestFinished({.duration = TEST_DURATION, .version = VERSION});
        return;
    }
    SceneObject& object = SceneObject::Create("PerformanceTester");
    object.MoveToScene(Global<Scenes>().Persistent());
    instance = &object.AddComponent<PerformanceTester>();
    instance->StartRoutine(instance->RunTest(std::move(onTestFinished)));
}

int PerformanceTester::TestDuration()
{
    return Global<TesterState>().testDuration;
}

int PerformanceTester::TestFrameCount()
{
    return Global<TesterState>().testFrameCount;
}

int PerformanceTester::TestVersion()
{
    return Global<TesterState>().testVersion;
}

bool PerformanceTester::TestPerformed()
{
    return TestVersion() == VERSION && TestDuration() == TEST_DURATION;
}

std::optional<int> PerformanceTester::CountCores(std::string_view coreList)
{
    int count = 0;
    for (const auto& range : Strings::Split(coreList, ",")) {
        const auto ends = Strings::Split(range, "-");
        const std::optional<uint16_t> first = Numbers::TryParse<uint16_t>(ends.front());
        const std::optional<uint16_t> last = Numbers::TryParse<uint16_t>(ends.back());
        if (!first || !last || ends.size() > 2) {
            return std::nullopt;
        }
        count += *last - *first + 1;
    }
    return count;
}

Task<> PerformanceTester::RunTest(TestFinishedDelegate onTestFinished)
{
    CreateMeshObject(co_await RunInBackground(&SpongeMesh::Build));
    SetFrameCap(0, 0);
    StartCpuThreads();
    co_await CountFrames(HEATING_DURATION);
    const int frameCount = co_await CountFrames(TEST_DURATION);

    // A device switches idle cores off, so they are counted under load.
    const PerformanceTestResult result{
        .testWasSuccessful = EveryCoreIsActive(),
        .duration = TEST_DURATION,
        .frameCount = DeviceParamsHelper::ConstrainToDeviceRAMAmount(frameCount),
        .version = VERSION,
    };
    _cpuThreads.clear();
    if (result.testWasSuccessful) {
        Store(result);
    }
    Owner().Destroy();
    onTestFinished(result);
    SetFrameCap(FRAME_RATE_AFTER_TEST, VSYNC_COUNT_AFTER_TEST);
}

void PerformanceTester::CreateMeshObject(SpongeMesh::MeshData data)
{
    const Ref<Shader> shader = Shader::Find("Custom/HeavyFractal");
    if (!shader) {
        LiveLogger::LogError("Cannot find shader Custom/HeavyFractal to perf test");
        return;
    }
    const auto material = New<Material>(shader);
    material->name = "TestMaterial";
    const auto mesh = New<Mesh>();
    mesh->EditVertices() = std::move(data.vertices);
    mesh->EditIndices() = std::move(data.indices);

    constexpr int REACH = SPONGES_PER_SIDE / 2;
    for (int x = -REACH; x <= REACH; ++x) {
        for (int y = -REACH; y <= REACH; ++y) {
            for (int z = -REACH; z <= REACH; ++z) {
                SceneObject& sponge = SceneObject::Create("Mesh", &Owner());
                sponge.layer = TEST_LAYER;
                sponge.transform.SetLocalPosition(Vector3(x, y, z));
                sponge.transform.SetLocalScale(Vector3(SPONGE_SCALE));
                sponge.AddComponent<MeshFilter>().sharedMesh = mesh;
                sponge.AddComponent<MeshRenderer>().sharedMaterial = material;
            }
        }
    }
    CreateCamera();
}

void PerformanceTester::CreateCamera()
{
    SceneObject& object = SceneObject::Create("Camera", &Owner());
    object.transform.SetLocalPosition(CAMERA_POSITION);
    object.transform.LookAt(Math::ZERO);
    Camera& camera = object.AddComponent<Camera>();
    camera.clear = CameraClear::SOLID_COLOR;
    camera.cullingMask = {1u << TEST_LAYER};
    camera.targetTexture = New<RenderTexture>(Global<Screen>().NativeSize());
    camera.targetTexture->name = "TestRT";
}

void PerformanceTester::StartCpuThreads()
{
    for (int index = 0; index < CPU_THREAD_COUNT; ++index) {
        _cpuThreads.emplace_back(KeepCoreBusy);
    }
}

} // namespace Halberd
