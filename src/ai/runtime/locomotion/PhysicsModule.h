/*
 * Declares the module that stands between an agent and its physics object. Listeners bind to one
 * of three contact signals, and the first bind puts a detecter on the scene object that owns the
 * rigid body or collider. The detecter turns the engine's virtual calls into signals, and the
 * module passes these on with itself as the sender. The actor and the locomotion are picked up
 * whenever they are added, so the modules of an agent may come in any order.
 */
#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/PhysicalBody.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace Quillon {

class LocomotionModule;

/// Ties an agent to a body of the physics world: the actor follows the rigid body, which halts with the locomotion and
/// with the world, and its contacts are passed on.
class PhysicsModule : public AbstractModule
{
    DECLARE_TYPE(PhysicsModule, AbstractModule);

public:
    using ContactSignal = Signal<PhysicsModule&, const Collision&>;

    /// Hears of the contacts on the physics object. It is added when the first listener is bound.
    class CollisionDetecter final : public Component, public CollisionHandler
    {
        DECLARE_TYPE(CollisionDetecter, Component);

    public:
        Signal<const Collision&> collisionEnter;
        Signal<const Collision&> collisionExit;
        Signal<const Collision&> collisionStay;

        // The three overrides only forward, so the component knows nothing of the module that
        // listens.
        void OnCollisionEnter(const Collision& collision) override { collisionEnter.Execute(collision); }
        void OnCollisionExit(const Collision& collision) override { collisionExit.Execute(collision); }
        void OnCollisionStay(const Collision& collision) override { collisionStay.Execute(collision); }
    };

    // Must not be null, as it is used without a check. Its handles may be empty, and are looked at
    // again on each use.
    const Ref<PhysicalBody> physicalBody;

    explicit PhysicsModule(Ref<PhysicalBody> body) : physicalBody(std::move(body)) {}

    void BindCollisionEnter(const ContactSignal::Listener& callback) { BindContact(_collisionEnter, callback); }
    void BindCollisionExit(const ContactSignal::Listener& callback) { BindContact(_collisionExit, callback); }
    void BindCollisionStay(const ContactSignal::Listener& callback) { BindContact(_collisionStay, callback); }

    bool HasCollisionEnter(const ContactSignal::Listener& callback) const
    {
        return _collisionEnter.HasCallback(callback);
    }
    bool HasCollisionExit(const ContactSignal::Listener& callback) const
    {
        return _collisionExit.HasCallback(callback);
    }
    bool HasCollisionStay(const ContactSignal::Listener& callback) const
    {
        return _collisionStay.HasCallback(callback);
    }

    // Removing the last listener leaves the detecter on the physics object. It goes with Reset.
    void UnbindCollisionEnter(const ContactSignal::Listener& callback) { _collisionEnter.Unbind(callback); }
    void UnbindCollisionExit(const ContactSignal::Listener& callback) { _collisionExit.Unbind(callback); }
    void UnbindCollisionStay(const ContactSignal::Listener& callback) { _collisionStay.Unbind(callback); }

    void Initialize(Environment& environment) override;

    /// Runs at the start of every tick.
    void Update(Environment& environment) override;
    void Reset() override;

protected:
    // The qualified call runs this class's own Reset, even if a derived class overrides it.
    void OnDispose() override { PhysicsModule::Reset(); }

private:
    // Takes whichever of the actor and the locomotion is still lacking, and listens for new
    // modules while one is.
    void LinkSiblings();
    void BindContact(ContactSignal& signal, const ContactSignal::Listener& callback);
    void AddDetecter(SceneObject& physicsObject);

    void OnModuleAdded(Agent& agent, AbstractModule& module) { LinkSiblings(); }
    void OnHalted(LocomotionModule& locomotion);
    void OnPaused(Environment& environment);

    Handle<Environment> _environment;
    // Empty until the agent has both an actor and a BodyModule. The tick is bound at that same
    // moment.
    Ref<Actor> _actor;
    // Its halt is listened for only if there is a rigid body when this is set.
    Handle<LocomotionModule> _locomotionModule;
    // Null until a listener is bound while there is an object to watch.
    Handle<CollisionDetecter> _collisionDetectorWrapper;
    ContactSignal _collisionEnter;
    ContactSignal _collisionExit;
    ContactSignal _collisionStay;
};

} // namespace Quillon
