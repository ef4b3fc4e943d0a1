#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Halberd {

/// Publishes one prototype of each of the game's behaviour-tree actions and decorators under the path by which tree
/// files name it: combat (damage, heal, shields and lives, weapons and extra items, buffs and statuses, queries,
/// abilities and orders), targets and threat, agent sets, blackboards, waits, deployed agents, covers, movement,
/// presentation, feedback, cameras and scenarios. Files rely on the paths as they are spelt, misspellings included.
class ProtoBehaviourNodeLibrary final : public Quillon::AbstractBTLoader
{
public:
    void Load() override;

private:
    static void LoadHealthActions();
    static void LoadWeaponActions();
    static void LoadBuffActions();
    static void LoadStatusActions();
    static void LoadQueryActions();
    static void LoadAbilityActions();
    static void LoadOrderActions();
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
