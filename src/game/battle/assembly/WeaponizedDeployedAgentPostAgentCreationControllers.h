#pragma once

#include "ai/runtime/agents/Agent.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"

namespace Engine {
class Animator;
}

namespace Quillon {
class BlackboardModule;
class SmartObject;
class SmartObjectController;
class SmartObjectModule;
} // namespace Quillon

namespace Halberd {

class TargetModule;

/// A deployed agent that shoots, with a weapon smart object of its own that its template names.
class WeaponizedDeployedAgentPostAgentCreationController : public DeployedAgentPostAgentCreationController
{
    DECLARE_TYPE(WeaponizedDeployedAgentPostAgentCreationController, DeployedAgentPostAgentCreationController);

public:
    static void Describe(TypeBuilder<WeaponizedDeployedAgentPostAgentCreationController>& type);

    Handle<Quillon::SmartObjectController> activeAbilityWeapon;

    using DeployedAgentPostAgentCreationController::UpdateParent;
    void UpdateParent() override;

protected:
    void PostInitialization(Quillon::Agent& agent) override;

private:
    void OnWeaponCreated(Quillon::SmartObject& weaponSo);

    Handle<Quillon::BlackboardModule> _blackboardModule;
    Handle<Quillon::SmartObjectModule> _smartObjectModule;
};

/// A deployed turret, which turns its aiming animation towards its target on every frame. Its template keeps this
/// component after the creation.
class TurretPostAgentCreationController final : public WeaponizedDeployedAgentPostAgentCreationController
{
    DECLARE_TYPE(TurretPostAgentCreationController, WeaponizedDeployedAgentPostAgentCreationController);

public:
    static void Describe(TypeBuilder<TurretPostAgentCreationController>& type);

    /// The turn as a fraction of the aiming animation, which covers a full turn: 0 straight ahead along the world's
    /// forward axis, -0.25 at a heading of 90 degrees.
    static float AimTime(Vector3 turretPosition, Vector3 targetPosition);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
    void UpdateAgent(Quillon::Agent& agent) override;

private:
    Handle<Engine::Animator> _animator;
    Handle<TargetModule> _targetModule;
};

} // namespace Halberd
