#pragma once

#include "base/containers/OrderedMap.h"
#include "base/log/Console.h"
#include "base/object/FunctionRef.h"
#include "base/object/Global.h"
#include "engine/loop/Runtime.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Engine;

/// A fresh engine on the virtual clock, with one empty scene. The test fails if it leaves an error line in `console`:
/// claim the expected ones with console.Take(text).
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);

    /// Runs frames until this much real time has passed.
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds. Fails, naming what the routines wait for, when the time runs out.
    testing::AssertionResult RunUntil(FunctionRef<bool()> condition, double timeoutSeconds = 30);

    VirtualClock& TestClock();

    /// Mounts files, by path with extension, among the built-in resources.
    void AddResources(OrderedMap<std::string, std::string> bytesByPath);

    /// Ends this engine and starts another, as a second process would.
    void RestartEngine();

    ConsoleCapture console{ConsoleCapture::Terminal::MUTE};

private:
    std::optional<Runtime> _runtime;
};

} // namespace Testing
