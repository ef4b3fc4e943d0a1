#pragma once

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

namespace Quillon {
class AbstractModule;
class LocomotionModule;
struct Pace;
} // namespace Quillon

namespace Halberd {

class WeaponModule;

/// Tags "CAN_SHOOT" on an agent whose weapon cannot fire while moving, for as long as the agent stands still. The tag
/// is first set at the first change of pace; a weapon that fires on the move never gets it.
class CanShootWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(CanShootWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    static constexpr char CAN_SHOOT_TAG[] = "CAN_SHOOT";

    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindWeaponModule(WeaponModule& weaponModule);
    void PaceChangedHandler(Quillon::LocomotionModule& locomotion, const Quillon::Pace& pace);
};

} // namespace Halberd
