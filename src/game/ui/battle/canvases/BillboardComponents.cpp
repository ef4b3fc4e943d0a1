#include "game/ui/battle/canvases/BillboardComponents.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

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
    if (toLookAt) {
        Turn();
    }
}

void LookAt::Turn()
{
    Owner().transform.LookAt(toLookAt->transform.Position(), Math::UP);
}

} // namespace Halberd
