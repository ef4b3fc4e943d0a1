#pragma once

#include "engine/loop/Clock.h"

#include <memory>

namespace Engine {

/// One life of the engine: a program has one in `main`, and each test has its own. It ends by destroying every scene,
/// stopping every routine and resetting the globals, in that order.
class Runtime
{
public:
    explicit Runtime(std::unique_ptr<Clock> clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

} // namespace Engine
