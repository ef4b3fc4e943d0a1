/*
 * Projects a soldier's body into screen space, puts the canvas at that point and passes the
 * soldier's size on the screen to the fitted gauges. SetCanvasTransform must come first, since it
 * stores the agent, the camera and the object to follow. After that RepositionCanvas can be called
 * repeatedly, with UpdateCamera before it whenever the camera has changed.
 */
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/ui/battle/canvases/SoldierFitBehaviour.h"

namespace Halberd {
namespace {

constexpr char FOLLOWED_BONE[] = "Bip";

/// Each child, then that child's own descendants, before the next child.
SceneObject* FindBone(const SceneObject& parent)
{
    // The parent's own name is not tested, only those of its descendants.
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Name().find(FOLLOWED_BONE) != std::string::npos) {
            return child.Get();
        }
        if (SceneObject* found = FindBone(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void SoldierCanvasBehaviour::Describe(TypeBuilder<SoldierCanvasBehaviour>& type)
{
    type.Field("fit", &Self::fit);
}

void SoldierCanvasBehaviour::SetCanvasTransform(Engine::Camera* camera, SoldierAgent& soldierAgent,
                                                Engine::RectTransform& panel)
{
    runtimeAgent = &soldierAgent;
    behaviourTransform = Owner().GetComponent<Engine::RectTransform>();
    this->panel = &panel;
    uiCamera = camera;
    SceneObject* body = soldierAgent.Actor();
    SceneObject* bone = body ? FindBone(*body) : nullptr;
    objectToFollow = bone ? bone : body;
}

void SoldierCanvasBehaviour::UpdateCamera(Engine::Camera* camera)
{
    uiCamera = camera;
}

void SoldierCanvasBehaviour::RepositionCanvas(float heightOffset)
{
    if (!uiCamera || !objectToFollow) {
        return;
    }
    Vector3 point = uiCamera->WorldToScreenPoint(objectToFollow->transform.Position());
    point.y += heightOffset;
    // A point at or behind the camera's plane has no usable screen position. The replacement has a
    // depth of 0, which also makes FitToSoldier return early.
    if (point.z <= 0) {
        point = Vector3(offScreenPosition, 0);
    }
    Owner().transform.SetPosition(point);
    FitToSoldier(point);
}

void SoldierCanvasBehaviour::FitToSoldier(Vector3 canvasPoint)
{
    SceneObject* body = runtimeAgent ? runtimeAgent->Actor() : nullptr;
    if (!fit || !body || canvasPoint.z <= 0) {
        return;
    }
    const Vector3 feet = body->transform.Position();
    const Vector3 head = feet + Vector3(0, fit->bodyHeight, 0);
    const float feetY = uiCamera->WorldToScreenPoint(feet).y;
    const float headY = uiCamera->WorldToScreenPoint(head).y;
    // Turns screen pixels into canvas units. With the feet at 400, the head at 500, the canvas at
    // 540 and a scale of 2, the soldier is 50 units tall and its head lies at -20, below the
    // canvas point.
    const float pixelsPerUnit = Owner().transform.LossyScale().y;
    if (pixelsPerUnit <= 0) {
        return;
    }
    const auto screenTop = static_cast<float>(uiCamera->PixelSize().y);
    fit->Fit((headY - feetY) / pixelsPerUnit, (headY - canvasPoint.y) / pixelsPerUnit,
             (screenTop - canvasPoint.y) / pixelsPerUnit);
}

void SoldierCanvasBehaviour::SetSortingOrder()
{
    // The caller sets SortingOrder beforehand; changing that field alone moves nothing.
    Owner().SetSiblingIndex(SortingOrder);
}

void SoldierCanvasBehaviour::ShowCanvas()
{
    Owner().SetActive(true);
}

void SoldierCanvasBehaviour::HideCanvas()
{
    Owner().SetActive(false);
}

} // namespace Halberd
