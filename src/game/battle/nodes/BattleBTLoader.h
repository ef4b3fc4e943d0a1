#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Halberd {

/// The game's actions on targets and threat, agent sets, blackboards, waits and deployed agents. Files rely on the
/// paths as they are spelt.
class BattleBTLoader final : public Quillon::AbstractBTLoader
{
public:
    void Load() override;

private:
    static void LoadTargetActions();
    static void LoadAgentSetActions();
    static void LoadSymbolActions();
    static void LoadStructureActions();
    static void LoadDeploymentActions();
};

} // namespace Halberd
