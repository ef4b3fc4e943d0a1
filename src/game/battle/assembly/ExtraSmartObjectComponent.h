#pragma once

#include "ai/runtime/smart-objects/AbstractSmartObjectComponent.h"

#include <vector>

namespace Engine {
class Renderer;
class SceneObject;
} // namespace Engine

namespace Halberd {

/// An item that a soldier carries: shown while the soldier uses it, hidden and put back where it was kept otherwise.
class ExtraSmartObjectComponent final : public Quillon::AbstractSmartObjectComponent
{
    DECLARE_TYPE(ExtraSmartObjectComponent, AbstractSmartObjectComponent);

public:
    /// Takes the item's place in the scene as where it is kept, and its renderers that show now.
    explicit ExtraSmartObjectComponent(Engine::SceneObject& item);

    bool Initialize(Quillon::Agent&) override { return true; }
    void Activate(Quillon::Agent& agent) override;
    void Deactivate(Quillon::Agent& agent) override;

    /// Leaves the item where it is in the world, whatever the soldier does next.
    void Unparent();

protected:
    void OnDispose() override;

private:
    void SetRenderersEnabled(bool isEnabled);

    std::vector<Handle<Engine::Renderer>> _stuffRenderers;
    Handle<Engine::SceneObject> _actor;
    Handle<Engine::SceneObject> _origin;
};

} // namespace Halberd
