/*
 * Narrows the model's selection and drag events down to one soldier, passes them on as signals,
 * and keeps the line and ghost of the drag. SetAgent decides whose events count, and until it has
 * run they are dropped. A drag goes from DragStarted, which raises IsValidDragging, through moves
 * that redraw line and ghost, to DragEnded, which sends released and then clears up in EndDrag.
 * Alongside this, the markers under the finger report through communicator events, which Receive
 * turns into isOnTarget, the flag that picks the ghost's size and material.
 */
#include "game/ui/battle/touch/SoldierControlsBehaviour.h"

#include "ai/runtime/agents/Agent.h"
#include "base/math/Plane.h"
#include "base/math/Ray.h"
#include "base/math/Rotation.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/effects/LineRenderers.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

using Engine::PointerEvent;

namespace {

/// Lifted a little, so that the line is not lost in the ground.
constexpr float LINE_HEIGHT = 0.01f;

} // namespace

void SoldierControlsBehaviour::Describe(TypeBuilder<SoldierControlsBehaviour>& type)
{
    // The Required references are used without a null test. The light beam and the cancel hint may
    // be absent and are tested where they are used.
    type.Field("lineTemplate", &Self::_lineTemplate).Required();
    type.Field("lightBeam", &Self::lightBeam);
    type.Field("shadowNegativeMaterial", &Self::shadowNegativeMaterial).Required();
    type.Field("shadowPositiveMaterial", &Self::shadowPositiveMaterial).Required();
    type.Field("tapToCancel", &Self::tapToCancel);
}

void SoldierControlsBehaviour::OnStart()
{
    camera = Engine::Camera::Main();
    _battleSoldiersModel = GameAccessor::GetModel<BattleSoldiersModel>();
    if (_battleSoldiersModel) {
        _battleSoldiersModel->soldierSelectionChanged.Unbind({this, &Self::OnSoldierSelectionChanged});
        _battleSoldiersModel->soldierSelectionChanged.Bind({this, &Self::OnSoldierSelectionChanged});
        _battleSoldiersModel->soldierDragged.Unbind({this, &Self::OnSoldierDragged});
        _battleSoldiersModel->soldierDragged.Bind({this, &Self::OnSoldierDragged});
    }
    for (std::string* name : {&pointerEnterEvent, &pointerExitEvent}) {
        // The communicator hands back the name it registered, and the callback writes it over the
        // member. Receive and OnDestroy then work with that name. The lambda holds a pointer to a
        // member string, so it must not be called after this object is gone.
        const auto rename = [name](const std::string& registered) { *name = registered; };
        GameAccessor::Dispatch(
            RegisterToCommunicatorCommand{.eventName = *name, .receiver = this, .registeredCallback = {this, rename}});
    }
}

void SoldierControlsBehaviour::OnDestroy()
{
    if (_battleSoldiersModel) {
        _battleSoldiersModel->soldierSelectionChanged.Unbind({this, &Self::OnSoldierSelectionChanged});
        _battleSoldiersModel->soldierDragged.Unbind({this, &Self::OnSoldierDragged});
    }
    for (const std::string& name : {pointerEnterEvent, pointerExitEvent}) {
        GameAccessor::Dispatch(UnregisterToCommunicatorCommand{.receiver = this, .eventName = name});
    }
    // The ghost is created without a parent, so it would stay in the scene after this object. The
    // line is a child of the owner and needs no such step.
    if (_ghost) {
        _ghost->Destroy();
    }
}

void SoldierControlsBehaviour::SetAgent(Quillon::Environment&, Quillon::Agent& agent)
{
    if (const Handle<BattleSoldiersModel> soldiers = GameAccessor::GetModel<BattleSoldiersModel>()) {
        // Found by the agent's id, the same id against which the selection and drag handlers later
        // compare.
        soldierAgent = soldiers->GetSoldierAgent(agent.id);
    }
}

void SoldierControlsBehaviour::HideTapToCancel()
{
    if (tapToCancel) {
        tapToCancel->SetActive(false);
    }
}

void SoldierControlsBehaviour::Receive(const std::string& eventName, SceneObject*)
{
    if (eventName == pointerEnterEvent) {
        isOnTarget = true;
    } else if (eventName == pointerExitEvent) {
        isOnTarget = false;
    } else {
        return;
    }
    // Outside a drag only the flag changes; the next move of a drag applies it through
    // DrawLineAndShadow.
    if (IsValidDragging) {
        RestyleGhost();
    }
}

void SoldierControlsBehaviour::OnSoldierSelectionChanged(SoldierAgent* soldier)
{
    // A null soldier is a selection that was cleared and is no tap.
    if (AllowUserInputs && soldier && soldierAgent && soldier->Id() == soldierAgent->Id()) {
        clicked.Execute(*soldier);
    }
}

void SoldierControlsBehaviour::OnSoldierDragged(SoldierAgent& soldier, DraggingState state, const PointerEvent& event)
{
    if (!AllowUserInputs || !soldierAgent || soldier.Id() != soldierAgent->Id()) {
        return;
    }
    switch (state) {
    case DraggingState::DragStarted:
        pressed.Execute();
        dragStartPos = event.position;
        _dragStartTime = Engine::Time::Now();
        // Raised before dragged goes out, so that its handlers already find a drag under way. The
        // view also refuses to cast on a tap while this is set.
        IsValidDragging = true;
        dragged.Execute(soldier, Vector3(event.position, 0));
        break;
    case DraggingState::Dragging:
        // Looked up again on each move, since the main camera can change during a drag. With no
        // main camera, the last one in the list serves.
        camera = Engine::Camera::Main();
        if (!camera && !Engine::Camera::All().empty()) {
            camera = Engine::Camera::All().back();
        }
        // A finger that rests gives a delta of zero, and nothing is redrawn.
        if (camera && IsValidDragging && event.delta != Vector2(0)) {
            DrawLineAndShadow(event.position);
        }
        break;
    case DraggingState::DragEnded:
        // Sent before EndDrag, so the handlers still see IsValidDragging as true and the ghost in
        // place.
        released.Execute(soldier, event);
        EndDrag();
        break;
    }
}

void SoldierControlsBehaviour::EndDrag()
{
    dragStartPos.reset();
    IsValidDragging = false;
    if (lineRendererInstance) {
        lineRendererInstance->Owner().Destroy();
        lineRendererInstance = nullptr;
    }
    if (_ghost) {
        // Only hidden, because cloning the body is costly; the next drag shows the same ghost
        // again. The line is cheap and is created anew.
        _ghost->SetActive(false);
    }
}

void SoldierControlsBehaviour::DrawLineAndShadow(Vector2 pointer)
{
    // Created on the first move, so a drag that ends without moving never makes a line.
    if (!lineRendererInstance) {
        lineRendererInstance = &Instantiate(*_lineTemplate, &Owner()).RequireComponent<Engine::LineRenderer>();
    }
    SceneObject* body = soldierAgent ? soldierAgent->Actor() : nullptr;
    if (!_ghost && body) {
        GenerateShadowClone(*body);
    }
    if (!camera || !body) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(pointer);
    const std::optional<float> distance = Plane{.normal = Vector3(0, 1, 0)}.Raycast(ray);
    const Vector3 ground = ray.GetPoint(distance.value_or(0));
    // A ground point of exactly (0, 0, 0) counts as no point, and line and ghost stay as they
    // were.
    if (ground == Vector3(0)) {
        return;
    }
    const Vector3 lift(0, LINE_HEIGHT, 0);
    // If the finger points at the ground in (2, 0, 3), the line ends at (2, 0.01, 3) and the ghost
    // floats at (2, 0.9, 3).
    lineRendererInstance->points = {body->transform.Position() + lift, ground + lift};
    if (_ghost) {
        _ghost->SetActive(true);
        _ghost->transform.SetPosition(ground + Vector3(0, SHADOW_POSITION_VERTICAL, 0));
        RestyleGhost();
    }
}

void SoldierControlsBehaviour::RestyleGhost()
{
    if (!_ghost) {
        return;
    }
    // Set on the holder, so the copy and its light beam grow together, from 1.0 to 1.05 over a
    // spot.
    _ghost->transform.SetLocalScale(Vector3(isOnTarget ? SHADOW_SCALE_POSITIVE : SHADOW_SCALE_NEGATIVE));
    const Ref<Engine::Material>& material = isOnTarget ? shadowPositiveMaterial : shadowNegativeMaterial;
    for (const Handle<Engine::Renderer>& renderer : shadowRenderers) {
        // Called on each move of the finger, so a material that is already right is not assigned
        // again.
        if (renderer && renderer->sharedMaterial != material) {
            renderer->sharedMaterial = material;
        }
    }
}

void SoldierControlsBehaviour::GenerateShadowClone(SceneObject& body)
{
    // The copy is made under an inactive holder, so that none of the body's behaviour ever starts on it.
    SceneObject& ghost = SceneObject::Create(body.Name() + "_Ghost");
    ghost.SetActive(false);
    SceneObject& copy = Instantiate(body, Vector3(0), Math::FromEuler(0, -90, 0), &ghost);
    std::vector<Handle<Component>> animators;
    for (Component* component : copy.GetComponentsInChildren<Component>(Inactive::INCLUDE)) {
        if (auto* renderer = dynamic_cast<Engine::Renderer*>(component)) {
            shadowRenderers.push_back(renderer);
            renderer->sharedMaterial = shadowNegativeMaterial;
            renderer->castsShadows = false;
            // Switched on even where the body's own renderer was off at the moment of copying.
            renderer->SetEnabled(true);
        } else if (auto* animator = dynamic_cast<Engine::Animator*>(component)) {
            // It poses the copy once, and leaves it frozen there.
            animator->SetEnabled(true);
            animators.push_back(animator);
        } else if (!dynamic_cast<Engine::MeshFilter*>(component)) {
            // Removed at once and not at the end of the frame, because DrawLineAndShadow may
            // activate the holder right after this method returns.
            component->DestroyNow();
        }
    }
    // Added after the renderers were collected, so RestyleGhost leaves the beam's own material
    // alone.
    if (lightBeam) {
        Instantiate(*lightBeam, &ghost);
    }
    _ghost = &ghost;
    for (const Handle<Component>& animator : animators) {
        // The wait runs on this component, since the copy has no behaviour left to run it.
        StartRoutine(DestroyNextFrame(animator));
    }
}

Task<> SoldierControlsBehaviour::DestroyNextFrame(Handle<Component> component)
{
    // Two frames pass, not one, so that the animator has a whole frame in which to pose the copy
    // before it goes.
    co_await NextFrame();
    co_await NextFrame();
    if (component) {
        component->Destroy();
    }
}

} // namespace Halberd
