#pragma once

#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

#include <string>
#include <vector>

namespace Halberd {

/// The sandbox's scripted scenario: which behaviour tree it runs, and whether it runs.
class SandboxModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(SandboxModel, Object);

public:
    Signal<>& scenarioStopped() { return _scenarioStopped; }
    Signal<>& scenarioLooped() { return _scenarioLooped; }
    Signal<>& scenarioStarted() { return _scenarioStarted; }

    void Reset() override {}
    void Destroy() override {}

    std::string scenarioPath;
    bool scenarioRunning = false;

private:
    Signal<> _scenarioStopped;
    Signal<> _scenarioLooped;
    Signal<> _scenarioStarted;
};

/// A saved sandbox scene. The lists run side by side, one entry per soldier.
struct SandboxSnapshot
{
    std::string arena;
    std::string templateName;
    std::vector<uint32_t> soldierIds;
    std::vector<std::string> soldierTeams;

    /// x and z.
    std::vector<Vector2> soldierPositions;

    /// -1 for none.
    std::vector<int> soldierCoverIds;
    std::vector<bool> soldierImmortalState;
    std::vector<bool> soldierFiringState;

    /// The target's place in these lists, or -1.
    std::vector<int> soldierTargetIndexes;
    std::vector<bool> soldierStrafState;
    bool soldierLoaded = false;
    bool templateLoaded = false;
};

} // namespace Halberd
