#pragma once

#include "ai/runtime/agents/Agent.h"

namespace Engine {
class Transform;
}

namespace Halberd {

class SoldierConfig;

/// A soldier in a battle, as screens and services see it: its configuration, its agent and its canvas. It keeps the
/// agent readable after the soldier's death.
class SoldierAgent final : public Object
{
    DECLARE_TYPE(SoldierAgent, Object);

public:
    SoldierAgent(Ref<SoldierConfig> config, Ref<Quillon::Agent> agent, Handle<Quillon::Environment> world);

    /// Empty when there is no agent, or it has no such module.
    template <class T>
    Ref<T> GetModule() const
    {
        return quilAgent ? quilAgent->GetModule<T>() : nullptr;
    }

    // Without an agent these give 0, the empty text, false and null.
    Quillon::AgentId Id() const { return quilAgent ? quilAgent->id : 0; }
    std::string Name() const { return quilAgent ? quilAgent->Name() : ""; }
    std::string TeamName() const { return quilAgent ? quilAgent->teamName : ""; }
    bool IsBlueMember() const;

    /// False when the agent has no module that tells a soldier's life (its soldier health module).
    bool IsAlive() const;
    SceneObject* Actor() const;
    ::Engine::Transform* Transform() const;

    /// Shows or hides the model and the canvas. The actor's own object stays active, so that the agent keeps running.
    void SetVisibility(bool isVisible);

    /// On the archetype module, which the agent must have.
    void AddTag(std::string_view tag);
    void RemoveTag(std::string_view tag);

    std::string ToString() const { return "SoldierAgent [" + Name() + "]"; }

    Ref<SoldierConfig> soldierConfig;
    Ref<Quillon::Agent> quilAgent;
    Handle<Quillon::Environment> environment;

    /// Empty until the HUD has made one.
    Handle<SceneObject> soldierCanvas;
};

} // namespace Halberd
