#pragma once

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {

/// Soldiers that run archetypes of the test's own, whose rules follow the tags that the watchers give.
class WatcherTest : public Testing::BattleAgentTest
{
protected:
    void MountArchetype(const std::string& name, const std::string& source)
    {
        content.Mount({{name + ".archetype.yaml", source}});
    }

    static std::string RuleOf(const Quillon::Agent& agent)
    {
        const Ref<Quillon::ArchetypeRule>& rule = agent.GetModule<Quillon::ArchetypeModule>()->CurrentRule();
        return rule ? rule->name : "";
    }

    static bool HasTag(const Quillon::Agent& agent, std::string_view tag)
    {
        return agent.GetModule<Quillon::ArchetypeModule>()->HasTag(tag);
    }

    static void RemoveTag(const Quillon::Agent& agent, std::string_view tag)
    {
        agent.GetModule<Quillon::ArchetypeModule>()->RemoveTag(tag);
    }

    static std::string NameOf(const Quillon::Agent& agent) { return agent.actor->sceneObject->Name(); }

    /// The agents of the set under the key of the agent's blackboard, by name; empty without one.
    static std::vector<std::string> AgentSetAt(Quillon::Agent& agent, std::string_view key);

    /// Brings the soldier's hit points to this share of its maximum, as a true damage or a heal by `origin`.
    static void SetHealthRatio(Quillon::Agent& soldier, float ratio, const Quillon::Agent* origin = nullptr);
};

} // namespace Halberd
