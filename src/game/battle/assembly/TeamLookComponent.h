#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Quillon {
class Agent;
}

namespace Halberd {

/// Dresses a body for the field: its renderer takes the material of the team that its agent is in, when the agent is
/// made and, for a deployed agent, each time it joins the soldier who puts it down. On the field the renderer's object
/// is also drawn `fieldScale` times its size, so that a soldier reads from the far battle camera; a body with no agent,
/// as on the stands of the menus, keeps its own size.
class TeamLookComponent final : public Component
{
    DECLARE_TYPE(TeamLookComponent, Component);

public:
    static void Describe(TypeBuilder<TeamLookComponent>& type);

    Handle<Engine::Renderer> renderer;
    Ref<Engine::Material> blue;
    Ref<Engine::Material> red;
    /// How much larger than life the body is drawn once its agent exists; its steps keep their length.
    float fieldScale = 1;

    /// "Blue" wears `blue`, any other team `red`; no team changes nothing.
    void Dress(std::string_view teamName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAgentReady(Quillon::Agent& agent);
};

} // namespace Halberd
