/*
 * Answers questions about a soldier by asking its agent, and falls back to false or null when
 * there is none. Life is read from the agent's modules, the model is reached through the agent's
 * actor, and tags go to its archetype module.
 */
#include "game/data/battle/SoldierAgent.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "engine/scene/SceneObject.h"
#include "game/data/battle/ISoldierLife.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

SoldierAgent::SoldierAgent(Ref<SoldierConfig> config, Ref<Quillon::Agent> agent, Handle<Quillon::Environment> world)
    : soldierConfig(std::move(config)), quilAgent(std::move(agent)), environment(world)
{
}

bool SoldierAgent::IsBlueMember() const
{
    return quilAgent && quilAgent->teamName == TeamHelper::BLUE;
}

bool SoldierAgent::IsAlive() const
{
    if (!quilAgent) {
        return false;
    }
    // ISoldierLife is not itself a module type, so each module is tested by a cast. The first one
    // that implements it decides, and later ones are not asked.
    for (const Ref<Quillon::AbstractModule>& module : quilAgent->Modules()) {
        if (const auto* life = dynamic_cast<const ISoldierLife*>(module.Get())) {
            return life->IsAlive();
        }
    }
    return false;
}

SceneObject* SoldierAgent::Actor() const
{
    return quilAgent && quilAgent->actor ? quilAgent->actor->sceneObject.Get() : nullptr;
}

::Engine::Transform* SoldierAgent::Transform() const
{
    SceneObject* actor = Actor();
    return actor ? &actor->transform : nullptr;
}

void SoldierAgent::SetVisibility(bool isVisible)
{
    const SceneObject* actor = Actor();
    // Without an actor the canvas is left as it is too, not just the model.
    if (!actor) {
        return;
    }
    for (int index = 0; index < actor->ChildCount(); ++index) {
        actor->Child(index).SetActive(isVisible);
    }
    if (soldierCanvas) {
        soldierCanvas->SetActive(isVisible);
    }
}

void SoldierAgent::AddTag(std::string_view tag)
{
    GetModule<Quillon::ArchetypeModule>()->AddTag(tag);
}

void SoldierAgent::RemoveTag(std::string_view tag)
{
    GetModule<Quillon::ArchetypeModule>()->RemoveTag(tag);
}

} // namespace Halberd
