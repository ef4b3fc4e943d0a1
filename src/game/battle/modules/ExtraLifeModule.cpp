/*
 * Offers extra lives to the battle and claims one from the battle model's list for the soldier's
 * team. The module holds no lives itself: registering and claiming are sent out as events, while
 * withdrawal runs as a command. A claim reaches the soldiers' behaviour through tags and a
 * blackboard entry, and ends with an update of the claiming soldier's behaviour.
 */
#include "game/battle/modules/ExtraLifeModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/SoldierDeathService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {
namespace {

void AddTag(Quillon::Agent& agent, std::string_view tag)
{
    if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
        archetype->AddTag(tag);
    }
}

bool IsUsableBy(const ExtraLife& life, const Quillon::Agent& soldier)
{
    // A team life serves whoever asks, its owner included, even when self is false. With only self
    // set, just the owner qualifies; with neither set, nobody does.
    return (life.self && life.owner.Get() == &soldier) || life.team;
}

} // namespace

void ExtraLifeModule::Initialize(Quillon::Environment&) {}

void ExtraLifeModule::RegisterExtraLife(const Ref<ExtraLife>& extraLife)
{
    DispatchTessel(this, New<ExtraLifeEvent>(ExtraLifeEvent::REGISTER_EXTRALIFE, extraLife));
}

bool ExtraLifeModule::TryGetExtraLife()
{
    const Handle<BattleModel> battle = GetTesselModel<BattleModel>(this);
    if (!battle || !owner) {
        return false;
    }
    const Ref<Quillon::Agent> soldier = owner.Get();
    const std::vector<Ref<ExtraLife>>* lives = battle->extraLifesByTeamName.Find(soldier->teamName);
    if (!lives) {
        return false;
    }
    Ref<ExtraLife> chosen;
    for (const Ref<ExtraLife>& life : *lives) {
        // List order decides: a team life that stands earlier is taken before the soldier's own.
        if (IsUsableBy(*life, *soldier)) {
            chosen = life;
            break;
        }
    }
    if (!chosen) {
        return false;
    }
    // Marked before the event goes out, so that its listeners already find the life spent.
    chosen->available = false;
    DispatchTessel(this, New<ExtraLifeEvent>(ExtraLifeEvent::REMOVE_EXTRALIFE, chosen));

    const Ref<Quillon::Agent> lifeOwner = chosen->owner.Get();
    // When a team mate's life is used, that owner learns who fell before it gets its tag. An owner
    // that no longer exists leads to the other branch, as a soldier's own life does.
    if (lifeOwner && lifeOwner != soldier) {
        if (const Ref<Quillon::BlackboardModule> blackboard = lifeOwner->GetModule<Quillon::BlackboardModule>()) {
            blackboard->data->Set<Quillon::Agent>(BlackboardHelper::ALLY_KILLED, soldier);
        }
        AddTag(*lifeOwner, TagHelper::ALLY_KILLED);
        AddTag(*soldier, TagHelper::REVIVE);
    } else {
        AddTag(*soldier, TagHelper::SELF_REVIVE);
    }
    // Comes after the tags, so that this update can already react to them instead of waiting for
    // the next regular one.
    if (const Ref<Quillon::BehaviourModule> behaviour = soldier->GetModule<Quillon::BehaviourModule>()) {
        if (const Handle<Quillon::Environment>& world = soldier->GetEnvironment()) {
            behaviour->Update(*world);
        }
    }
    return true;
}

void ExtraLifeModule::RemoveAllExtraLife()
{
    if (!owner) {
        return;
    }
    // At once, so that no team mate falls on one of these lives in the same frame.
    GameAccessor::Execute(RemoveAgentExtraLivesCommand{.agent = owner});
}

void ExtraLifeModule::OnDispose()
{
    AbstractModule::OnDispose();
}

} // namespace Halberd
