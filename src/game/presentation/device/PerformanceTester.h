#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/presentation/device/SpongeMesh.h"

#include <optional>
#include <thread>

namespace Halberd {

struct PerformanceTestResult
{
    /// False when some cores were switched off, or when the test could not run.
    bool testWasSuccessful = false;

    /// Seconds.
    int duration = 0;

    /// The device's score, capped by its memory.
    int frameCount = 0;
    int version = 0;
};

/// Scores the device: it counts the frames of a heavy scene, drawn off screen while every core is kept busy. It reports
/// once and then removes itself, leaving the frame rate capped at 30.
class PerformanceTester final : public Component
{
    DECLARE_TYPE(PerformanceTester, Component);

public:
    using TestFinishedDelegate = Delegate<void(const PerformanceTestResult&)>;

    /// Seconds that are counted, after the warm-up.
    static constexpr int TEST_DURATION = 5;
    static constexpr int VERSION = 1;

    /// While another test runs, it reports an unsuccessful one at once.
    static void StartTest(TestFinishedDelegate onTestFinished);

    // The last successful result, from the device's preferences; -1 without one.
    static int TestDuration();
    static int TestFrameCount();
    static int TestVersion();

    /// The stored result comes from the test as it is now.
    static bool TestPerformed();

    /// Counts a list such as "0-3,5,7". Nothing when it is malformed.
    static std::optional<int> CountCores(std::string_view coreList);

private:
    Task<> RunTest(TestFinishedDelegate onTestFinished);
    void CreateMeshObject(SpongeMesh::MeshData data);
    void CreateCamera();
    void StartCpuThreads();

    /// Also when the program quits.
    void OnDisable() override { _cpuThreads.clear(); }

    std::vector<std::jthread> _cpuThreads;
};

} // namespace Halberd
