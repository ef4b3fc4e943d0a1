#include "game/data/battle/SoldierAgent.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/SoldierHealthModule.h"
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
    const Ref<SoldierHealthModule> health = GetModule<SoldierHealthModule>();
    return health && health->IsAlive();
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
