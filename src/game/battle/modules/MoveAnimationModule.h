#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/math/Vector.h"
#include "game/battle/modules/MoveCoverEffect.h"

namespace Quillon {
class AnimationModule;
class ArchetypeModule;
class LocomotionModule;
struct Pace;
} // namespace Quillon

namespace Halberd {

class SoldierAnimationModule;

/// Plays the animations of a move to cover as the soldier nears the cover or leaves its start: each move re-arms the
/// effects, and every frame of the move asks each one whether to fire. A firing effect ends the move where it is, so
/// that its animation takes the soldier the rest of the way. The cautious bool is cleared when the soldier stops or
/// fires.
class MoveAnimationModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(MoveAnimationModule, AbstractModule);

public:
    static constexpr char DEFAULT_CAUTIOUS_KEY[] = "Cautious";

    /// An empty key keeps the default.
    MoveAnimationModule(std::vector<MoveCoverEffect> moveCoverEffects, std::string cautiousKey);

    /// Has the effects checked every frame, or no longer.
    void SetUpdate(bool hasToUpdate);

    const std::vector<MoveCoverEffect>& moveCoverEffects() const { return _moveCoverEffects; }
    bool isMoving() const { return _moving; }

    void Initialize(Quillon::Environment& environment) override;
    void Update(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    bool HasAllModules() const;
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindModules();
    void OnPaceChanged(Quillon::LocomotionModule& locomotion, const Quillon::Pace& pace);
    void OnFiring(Quillon::ArchetypeModule& archetype);
    void ClearCautious();
    Vector3 BodyPosition() const;

    uint32_t _currentPaceId = 0;
    Vector3 _destination = {};
    bool _moving = false;
    float _pathDistance = 0;
    int _nodeCount = 0;
    std::string _cautiousKey = DEFAULT_CAUTIOUS_KEY;
    std::vector<MoveCoverEffect> _moveCoverEffects;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<SoldierAnimationModule> _strafingModule;
    Handle<Quillon::Environment> _environment;
    bool _isBound = false;
};

} // namespace Halberd
