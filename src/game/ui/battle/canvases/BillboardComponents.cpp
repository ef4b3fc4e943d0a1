/*
 * Turns canvases with the main camera and aims objects at a target. The two billboards aim at
 * their own position plus the camera's forward vector, not at the camera itself, so canvases
 * across the screen stay parallel to one another. One does so once per enabling, the other on each
 * update, when it also moves the reload gauge. A missing camera leaves the rotation as it was.
 */
#include "game/ui/battle/canvases/BillboardComponents.h"
#include "game/ui/battle/numbers/TextIndicatorComponents.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/health/LifeBarComponent.h"
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"

namespace Halberd {

void CameraBillboard::OnEnable()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    Engine::Transform& transform = Owner().transform;
    transform.LookAt(transform.Position() + camera->Owner().transform.Forward());
}

void LookAt::Describe(TypeBuilder<LookAt>& type)
{
    type.Field("toLookAt", &Self::toLookAt);
}

void LookAt::OnStart()
{
    if (!toLookAt) {
        SetEnabled(false);
        return;
    }
    Turn();
}

void LookAt::OnUpdate()
{
    // The target may go away after the start; the object then keeps its last rotation.
    if (toLookAt) {
        Turn();
    }
}

void LookAt::Turn()
{
    Owner().transform.LookAt(toLookAt->transform.Position(), Math::UP);
}

void CanvasCharacterComponent::Describe(TypeBuilder<CanvasCharacterComponent>& type)
{
    type.Field("lifeBar", &Self::lifeBar);
    type.Field("reload", &Self::reload);
    type.Field("topContainer", &Self::topContainer);
    type.Field("textIndicatorManager", &Self::textIndicatorManager);
}

void CanvasCharacterComponent::SetHealth(int health)
{
    if (lifeBar) {
        lifeBar->SetHealth(health);
    }
}

void CanvasCharacterComponent::SetCrouchUI()
{
    if (topContainer) {
        topContainer->transform.SetLocalPosition(DELTA_HEIGHT_CROUCHING);
    }
}

void CanvasCharacterComponent::SetStandUI()
{
    if (topContainer) {
        topContainer->transform.SetLocalPosition(DELTA_HEIGHT_STANDING);
    }
}

void CanvasCharacterComponent::OnUpdate()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Engine::Transform& cameraTransform = camera->Owner().transform;
    Engine::Transform& transform = Owner().transform;
    transform.LookAt(transform.Position() + cameraTransform.Forward());
    // The gauge is placed relative to its parent, so without a parent there is no point to measure
    // from.
    if (!reload || !reload->Owner().Parent()) {
        return;
    }
    const Vector3 parent = reload->Owner().Parent()->transform.Position();
    const Vector3 toCamera = cameraTransform.Position() - parent;
    const float distance = Math::Length(toCamera);
    // A camera exactly at the parent gives no direction and would divide by zero, so the gauge
    // keeps its place. Otherwise a camera 10 units away puts it 1.25 units along that line.
    if (distance > 0) {
        reload->Owner().transform.SetPosition(parent + toCamera / distance * RELOAD_DELTA_POSITION);
    }
}

} // namespace Halberd
