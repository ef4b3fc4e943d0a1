/*
 * Keeps the agent's pose and extent and passes both to the environment's proxy. A pose goes out as
 * soon as it is set, while a change of the body waits for the next tick.
 */
#include "ai/runtime/modules/BodyModule.h"

#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

BodyModule::BodyModule(Vector3 origin, Quaternion orientation, Ref<Body> agentBody)
    : body(std::move(agentBody)), _origin(origin), _orientation(orientation)
{
    body->ComputeBoundingSphereRadiusFromBox();
    // Must follow the call above, which may replace the radius for a box.
    body->sqrBoundingSphereRadius = body->boundingSphereRadius * body->boundingSphereRadius;
}

void BodyModule::SetOrigin(Vector3 origin, Quaternion orientation)
{
    _origin = origin;
    _orientation = orientation;
    // Before the agent has an environment the pose is only stored, and Initialize sends it.
    if (owner && owner->GetEnvironment()) {
        owner->GetEnvironment()->proxy->TryUpdateAgent(*owner, origin, orientation);
    }
}

void BodyModule::SetOriginFromActor()
{
    if (const Ref<Actor>& actor = owner->actor) {
        SetOrigin(actor->position, actor->Orientation());
    }
}

Vector3 BodyModule::ComputeBodyPosition() const
{
    if (owner && owner->actor) {
        // The offset turns with the actor: (0, 1, 0) on an unrotated actor at (3, 0, 2) gives (3,
        // 1, 2).
        return owner->actor->position + owner->actor->Orientation() * body->offset;
    }
    return _origin + _orientation * body->offset;
}

void BodyModule::Initialize(Environment& environment)
{
    // With a body in the scene its rotation is sent in place of the stored one, but the position
    // is still the stored origin.
    const Quaternion orientation = owner->HasBody() ? owner->actor->sceneObject->transform.Rotation() : _orientation;
    environment.proxy->RegisterBody(*owner, *body);
    environment.proxy->TryUpdateAgent(*owner, _origin, orientation);
    body->changed.Bind({this, &BodyModule::OnBodyChanged});
}

void BodyModule::Update(Environment& environment)
{
    if (owner) {
        environment.proxy->RegisterBody(*owner, *body);
    }
    // Ends the update until the next change, so that an unchanged body is not registered at every
    // tick.
    UnbindUpdate();
}

void BodyModule::Reset()
{
    UnbindUpdate();
    body->changed.Unbind({this, &BodyModule::OnBodyChanged});
    body->Reset();
    // Without an owner, later changes of the pose are stored but not sent.
    owner.Reset();
    _origin = Math::ZERO;
    _orientation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
}

void BodyModule::OnDispose()
{
    body->changed.Unbind({this, &BodyModule::OnBodyChanged});
}

void BodyModule::OnBodyChanged(Body& changedBody)
{
    if (owner && owner->GetEnvironment()) {
        BindUpdate(*owner->GetEnvironment());
    }
}

} // namespace Quillon
