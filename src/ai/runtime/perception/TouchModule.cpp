/*
 * Turns the mouse or a single finger into touch signals for an agent's box. Work starts once the
 * agent has a body module, at once or through moduleAdded, and then runs on the environment's
 * frame updates. Each frame moves the box, tests the click zone, raises enter or exit when that
 * changes, and reads the touch only inside the zone.
 */
#include "ai/runtime/perception/TouchModule.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "engine/input/Input.h"
#include "engine/render/scene/Camera.h"

namespace Quillon {

void Contact::Describe(TypeBuilder<Contact>& type)
{
    type.Field("numPixelToClick", &Contact::numPixelToClick);
    type.Field("offset", &Contact::offset);
    type.Field("scale", &Contact::scale);
    type.Field("clickableDistance", &Contact::clickableDistance);
}

void TouchModule::ComputeBounds()
{
    if (contact) {
        _bounds = {owner->GetModule<BodyModule>()->Origin() + contact->offset, contact->scale};
    }
}

void TouchModule::Initialize(Environment& environment)
{
    _environment = &environment;
    if (owner->GetModule<BodyModule>()) {
        StartWithBody();
    } else {
        owner->moduleAdded.SetBound({this, &TouchModule::ModuleAddedHandler}, true);
    }
}

void TouchModule::Update(Environment& environment)
{
    const Camera* camera = Camera::Main();
    // The exchange stands first so that the skip is used up by this frame, whatever the other
    // tests say.
    if (std::exchange(_skipNextFrame, false) || !camera || !contact || !owner) {
        return;
    }
    // The lock holds the agent for the rest of the frame, while listeners run.
    const Ref<Agent> agent = owner.Lock();
    if (agent->actor && agent->GetModule<LocomotionModule>()) {
        _bounds.center = agent->actor->position + contact->offset;
    }

    if (!IsInClickZone(*camera)) {
        LeaveClickZone();
        return;
    }
    if (!std::exchange(_insideClickZone, true)) {
        enterClickZone.Execute(*this);
    }
    ReadTouch(*camera, *agent);
}

void TouchModule::Reset()
{
    UnbindUpdate();
    if (owner) {
        owner->moduleAdded.SetBound({this, &TouchModule::ModuleAddedHandler}, false);
    }
    _environment.Reset();
    touchDown.Dispose();
    touchUp.Dispose();
    touchClick.Dispose();
    enterClickZone.Dispose();
    exitClickZone.Dispose();
}

void TouchModule::Pause()
{
    // Inside the zone the updates go on, so that the exit can still be noticed and raised.
    // LeaveClickZone then calls this again with the flag down, and the updates are unbound.
    _toPause = _insideClickZone;
    if (!_toPause) {
        UnbindUpdate();
    }
}

void TouchModule::Resume()
{
    // Also calls off a pause that is still waiting for the box to leave the zone.
    _toPause = false;
    if (_environment && owner->GetModule<BodyModule>()) {
        BindUpdate(*_environment, &Environment::frameUpdated);
    }
}

void TouchModule::ModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    if (Cast<BodyModule>(&module)) {
        // Unbinding here keeps a later module from starting the updates a second time.
        agent.moduleAdded.Unbind({this, &TouchModule::ModuleAddedHandler});
        StartWithBody();
    }
}

void TouchModule::StartWithBody()
{
    ComputeBounds();
    BindUpdate(*_environment, &Environment::frameUpdated);
}

bool TouchModule::IsInClickZone(const Camera& camera) const
{
    const float sqrDistance = Math::DistanceSquared(_bounds.center, camera.GetTransform().Position());
    // Both sides are squared, which spares a root: at a clickable distance of 10, a centre 9 away
    // passes as 81 < 100.
    return sqrDistance < contact->clickableDistance * contact->clickableDistance &&
           camera.ViewFrustum().Intersects(_bounds);
}

void TouchModule::LeaveClickZone()
{
    if (!std::exchange(_insideClickZone, false)) {
        return;
    }
    exitClickZone.Execute(*this);
    // Read after the listeners have run, so one that resumes the module cancels the pause.
    if (_toPause) {
        Pause();
    }
}

/// The left mouse button counts as a finger.
void TouchModule::ReadTouch(const Camera& camera, Agent& agent)
{
    const Input& input = Global<Input>();
    if (input.TouchCount() != 1) {
        return;
    }
    const Touch touch = *input.FirstTouch();
    if (touch.phase == TouchPhase::BEGAN) {
        // Stored before the box is tested, so a press beside the box is also measured against its
        // release.
        _touchPosition = touch.position;
    }
    if (!_bounds.Raycast(camera.ScreenPointToRay(touch.position))) {
        return;
    }

    if (touch.phase == TouchPhase::BEGAN) {
        touchDown.Execute(agent);
    } else if (touch.phase == TouchPhase::ENDED) {
        touchUp.Execute(agent);
        // With 2 pixels allowed, a release 1 right and 1 down of the press (about 1.4) is a click,
        // and one 3 to the right is not.
        if (Math::Distance(_touchPosition, touch.position) <= static_cast<float>(contact->numPixelToClick)) {
            touchClick.Execute(agent);
        }
    }
}

} // namespace Quillon
