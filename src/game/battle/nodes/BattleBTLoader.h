#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Halberd {

/// The game's actions on targets and threat, agent sets, blackboards, waits, deployed agents and covers. Files rely on
/// the paths as they are spelt.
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
    static void LoadCoverActions();
    static void LoadMovementActions();
    static void LoadPresentationActions();
    static void LoadAnimationActions();
    static void LoadFeedbackActions();
    static void LoadCameraActions();
    static void LoadScenarioActions();
    static void LoadEffectActions();
};

} // namespace Halberd
