/*
 * Links an agent's actor to the physics world as the modules it needs turn up. Initialize and each
 * later addition of a module go through LinkSiblings until both the actor and the locomotion are
 * found. From then on the tick carries the rigid body's position to the actor, while a halt or a
 * pause acts on the body's velocity. Contacts take a separate path, through a detecter that is
 * made only on demand.
 */
#include "ai/runtime/locomotion/PhysicsModule.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"

namespace Quillon {

void PhysicsModule::Initialize(Environment& environment)
{
    _environment = &environment;
    LinkSiblings();
}

void PhysicsModule::Update(Environment& environment)
{
    if (!_actor || !_actor->sceneObject) {
        return;
    }
    // The physics moves the rigid body, so its position must reach the actor before StartUpdate
    // works from it. Without a rigid body the actor keeps the position it has.
    if (physicalBody->rigidBody) {
        _actor->position = physicalBody->rigidBody->GetTransform().Position();
    }
    _actor->StartUpdate();
}

void PhysicsModule::Reset()
{
    UnbindUpdate();
    _collisionEnter.Dispose();
    _collisionExit.Dispose();
    _collisionStay.Dispose();
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    if (_environment) {
        _environment->paused.UnbindAll(this);
    }
    // The callback exists only if there was a rigid body when the locomotion was found, so it is
    // looked up before it is removed.
    if (_locomotionModule && _locomotionModule->HasSpeedCallback(0.0f, {this, &PhysicsModule::OnHalted})) {
        _locomotionModule->Unbind(0.0f, {this, &PhysicsModule::OnHalted});
    }
    // The detecter's callbacks capture this module, so the component must not outlive the link.
    if (_collisionDetectorWrapper) {
        _collisionDetectorWrapper->Destroy();
    }
    _collisionDetectorWrapper.Reset();
    _locomotionModule.Reset();
    _environment.Reset();
    _actor.Reset();
}

// May run many times: each link is guarded by its own handle and is made once. The actor is taken
// only when a BodyModule is there too.
void PhysicsModule::LinkSiblings()
{
    if (!_actor && owner->actor && owner->GetModule<BodyModule>()) {
        _actor = owner->actor;
        _actor->physicalBody = physicalBody;
        BindUpdate(*_environment, &Environment::updateStarted);
        _environment->paused.Bind({this, &PhysicsModule::OnPaused});
    }
    if (!_locomotionModule) {
        _locomotionModule = owner->GetModule<LocomotionModule>();
        if (_locomotionModule && physicalBody->rigidBody) {
            _locomotionModule->Bind(0.0f, {this, &PhysicsModule::OnHalted});
        }
    }
    owner->moduleAdded.SetBound({this, &PhysicsModule::OnModuleAdded}, !_actor || !_locomotionModule);
}

void PhysicsModule::BindContact(ContactSignal& signal, const ContactSignal::Listener& callback)
{
    // One detecter serves all three signals. With neither a rigid body nor a collider the listener
    // is still bound, but hears nothing until a later bind finds one of them.
    if (!_collisionDetectorWrapper && physicalBody->rigidBody) {
        AddDetecter(physicalBody->rigidBody->Owner());
    } else if (!_collisionDetectorWrapper && physicalBody->collider) {
        AddDetecter(physicalBody->collider->Owner());
    }
    signal.SetBound(callback, true);
}

void PhysicsModule::AddDetecter(SceneObject& physicsObject)
{
    CollisionDetecter& detecter = physicsObject.AddComponent<CollisionDetecter>();
    detecter.collisionEnter.Bind({this, [this](const Collision& contact) { _collisionEnter.Execute(*this, contact); }});
    detecter.collisionExit.Bind({this, [this](const Collision& contact) { _collisionExit.Execute(*this, contact); }});
    detecter.collisionStay.Bind({this, [this](const Collision& contact) { _collisionStay.Execute(*this, contact); }});
    _collisionDetectorWrapper = &detecter;
}

void PhysicsModule::OnHalted(LocomotionModule& locomotion)
{
    if (Rigidbody* rigidBody = physicalBody->rigidBody.Get()) {
        // Keeps the vertical part so that a falling body goes on falling: (3, -5, 2) becomes (0,
        // -5, 0).
        rigidBody->velocity = Math::UP * rigidBody->velocity.y;
    }
}

void PhysicsModule::OnPaused(Environment& environment)
{
    if (physicalBody->rigidBody) {
        // Unlike a halt, a pause stops the fall as well.
        physicalBody->rigidBody->velocity = Math::ZERO;
    }
}

} // namespace Quillon
