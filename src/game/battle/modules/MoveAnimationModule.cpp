/*
 * Watches a soldier's pace and, while it moves along a path, asks its cover effects on each update
 * whether to fire. Initialize binds the listeners at once if the four modules it needs are on the
 * owner, and otherwise waits on moduleAdded. OnPaceChanged records destination, distance and node
 * count when a move starts, and Update measures progress against them. When an effect fires,
 * Update turns the soldier to the destination and ends the locomotion.
 */
#include "game/battle/modules/MoveAnimationModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {
namespace {

/// The pace of a soldier that moves; any other counts as standing still.
constexpr uint32_t MOVING_PACE = 1;

} // namespace

MoveAnimationModule::MoveAnimationModule(std::vector<MoveCoverEffect> moveCoverEffects, std::string cautiousKey)
    : _moveCoverEffects(std::move(moveCoverEffects))
{
    if (!cautiousKey.empty()) {
        _cautiousKey = std::move(cautiousKey);
    }
}

void MoveAnimationModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
    if (HasAllModules()) {
        BindModules();
    } else {
        owner->moduleAdded.Bind({this, &MoveAnimationModule::OnModuleAdded});
    }
}

bool MoveAnimationModule::HasAllModules() const
{
    return owner->GetModule<Quillon::LocomotionModule>() && owner->GetModule<Quillon::AnimationModule>() &&
           owner->GetModule<Quillon::ArchetypeModule>() && owner->GetModule<SoldierAnimationModule>();
}

void MoveAnimationModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule&)
{
    // Runs for each module that the agent gains. Nothing happens until the last of the four is
    // there, and `_isBound` keeps the listeners from being bound twice.
    if (_isBound || !HasAllModules()) {
        return;
    }
    agent.moduleAdded.Unbind({this, &MoveAnimationModule::OnModuleAdded});
    BindModules();
}

void MoveAnimationModule::BindModules()
{
    _isBound = true;
    _locomotionModule = owner->GetModule<Quillon::LocomotionModule>();
    _animationModule = owner->GetModule<Quillon::AnimationModule>();
    _archetypeModule = owner->GetModule<Quillon::ArchetypeModule>();
    _strafingModule = owner->GetModule<SoldierAnimationModule>();
    _archetypeModule->BindTagAdded(TagHelper::FIRING, {this, &MoveAnimationModule::OnFiring});
    _locomotionModule->paceChanged.Bind({this, &MoveAnimationModule::OnPaceChanged});
    BindUpdate(*_environment, &Quillon::Environment::frameUpdated);
}

void MoveAnimationModule::SetUpdate(bool hasToUpdate)
{
    // Before Initialize there is no environment to bind to, so the call has no effect.
    if (!_environment) {
        return;
    }
    if (hasToUpdate) {
        BindUpdate(*_environment, &Quillon::Environment::frameUpdated);
    } else {
        UnbindUpdate();
    }
}

Vector3 MoveAnimationModule::BodyPosition() const
{
    // Without a body the position is the zero vector, and distances are then measured from the
    // origin.
    return owner->HasBody() ? owner->actor->sceneObject->transform.Position() : Vector3{};
}

void MoveAnimationModule::OnPaceChanged(Quillon::LocomotionModule& locomotion, const Quillon::Pace& pace)
{
    // Only the change from standing to moving records a start. A repeated report of the same pace
    // matches neither branch, so the recorded values hold for the whole move.
    if (pace.paceId == MOVING_PACE && _currentPaceId == 0) {
        const Ref<Quillon::LocomotionModule::Path>& path = locomotion.CurrentPath();
        if (path && path->GetNumNodes() > 0) {
            _destination = path->PresentNodes().back()->content;
            // The straight line from the body to the last node, not the length along the path.
            // Update uses the same measure, so the two can be subtracted: 10 at the start and 4
            // now means 6 covered.
            _pathDistance = Math::Distance(BodyPosition(), _destination);
            _nodeCount = path->GetNumNodes();
            _moving = true;
        } else {
            // Without a path `_moving` stays false, and Update then leaves the effects alone.
            _pathDistance = 0;
            _nodeCount = 0;
            _destination = BodyPosition();
            _moving = false;
        }
        // Effects that fired or were cancelled in the last move get a new chance in this one.
        for (MoveCoverEffect& effect : _moveCoverEffects) {
            effect.triggered = false;
        }
        _currentPaceId = MOVING_PACE;
        return;
    }
    if (pace.paceId == 0 && _currentPaceId == MOVING_PACE) {
        _moving = false;
        ClearCautious();
        _currentPaceId = 0;
    }
}

void MoveAnimationModule::OnFiring(Quillon::ArchetypeModule&)
{
    ClearCautious();
}

void MoveAnimationModule::ClearCautious()
{
    if (_animationModule) {
        _animationModule->SetBool(_cautiousKey, false);
    }
}

void MoveAnimationModule::Update(Quillon::Environment& environment)
{
    if (!_moving || !_locomotionModule || !_strafingModule) {
        return;
    }
    const float distance = Math::Distance(BodyPosition(), _destination);
    // The loop goes on after an effect fires, so several can fire in the same frame.
    for (MoveCoverEffect& effect : _moveCoverEffects) {
        if (!effect.Check(distance, _pathDistance, _nodeCount, *_animationModule, *_strafingModule,
                          *_archetypeModule)) {
            continue;
        }
        // The animation carries the soldier on from here.
        _locomotionModule->LookAt(_destination);
        // Locomotion gets one more update with the new look target before its path is stopped.
        _locomotionModule->Update(environment);
        _locomotionModule->StopCurrentPath();
        _locomotionModule->Stop();
    }
}

void MoveAnimationModule::Reset()
{
    if (!owner) {
        return;
    }
    AbstractModule::Reset();
    if (_locomotionModule) {
        _locomotionModule->paceChanged.UnbindAll(this);
    }
    // Built afresh from the same object and method as in BindModules, so that it matches the
    // listener bound there.
    const Quillon::ArchetypeModule::TagListener firing{this, &MoveAnimationModule::OnFiring};
    if (_archetypeModule && _archetypeModule->HasTagAddedBinding(TagHelper::FIRING, firing)) {
        _archetypeModule->UnbindTagAdded(TagHelper::FIRING, firing);
    }
    owner->moduleAdded.UnbindAll(this);
}

void MoveAnimationModule::OnDispose()
{
    AbstractModule::OnDispose();
    _moveCoverEffects.clear();
    // The listener has to go before the handle is cleared, as the signal is reached through it.
    if (_locomotionModule) {
        _locomotionModule->paceChanged.UnbindAll(this);
    }
    _locomotionModule = nullptr;
    _animationModule = nullptr;
    _archetypeModule = nullptr;
    _strafingModule = nullptr;
}

} // namespace Halberd
