#pragma once

#include "base/math/Color.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Halberd {

/// Keeps a soldier model in the locked look: its material's locked keyword on, and the look's texture, colour and
/// speeds taken from this component in every frame, so that a change to them shows at once.
class LockedSoldierBehaviour final : public Component
{
    DECLARE_TYPE(LockedSoldierBehaviour, Component);

public:
    static void Describe(TypeBuilder<LockedSoldierBehaviour>& type);

    Ref<Engine::Texture> lockedTex;
    Color lockedColor = Color::MAGENTA;
    float lockedSpeed1 = 1;
    float lockedSpeed2 = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<Engine::MeshRenderer> _renderer;
};

} // namespace Halberd
