/*
 * Records, for each team, where soldiers stood and which cover they were given, and hands these
 * lists to whoever asks for the current logger. That logger sits in one global handle, filled both
 * by the accessor and by the component's own creation, so a logger placed in a scene is found as
 * well. The arena's spawn points are read on start and can be read again at any time. Each frame
 * also polls the kill key where cover finding is compiled in.
 */
#include "game/battle/debug/CoverLoggerComponent.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/assembly/CoverLogger.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

// A struct of its own gives Global a type that no other global shares.
struct CoverLoggerInstance
{
    Handle<CoverLoggerComponent> instance;
};

} // namespace

CoverLoggerComponent& CoverLoggerComponent::instance()
{
    // A reference to the global handle itself, so the assignment below is what the next call
    // finds.
    Handle<CoverLoggerComponent>& current = Global<CoverLoggerInstance>().instance;
    if (!current) {
        current = &SceneObject::Create(OBJECT_NAME).AddComponent<CoverLoggerComponent>();
    }
    return *current;
}

void CoverLoggerComponent::OnCreate()
{
    // The newest component takes the place of the one before.
    Global<CoverLoggerInstance>().instance = this;
}

void CoverLoggerComponent::OnStart()
{
    ReadSpawnPoints();
}

void CoverLoggerComponent::ReadSpawnPoints()
{
    // Cleared first, so that reading again does not pile up duplicates. Without an arena model
    // both lists stay empty.
    _blueSpawnPosition.clear();
    _redSpawnPosition.clear();
    if (const Handle<ArenaConfigModel> arenas = GameAccessor::GetModel<ArenaConfigModel>()) {
        _blueSpawnPosition = arenas->spawnPositions;
    }
    for (const Vector3& spawn : _blueSpawnPosition) {
        // Only x changes sign: a blue spawn at (-12, 0, 3) gives a red one at (12, 0, 3).
        _redSpawnPosition.push_back({-spawn.x, spawn.y, spawn.z});
    }
}

void CoverLoggerComponent::OnUpdate()
{
    if constexpr (CoverLogger::IS_COVER_FINDING_ON) {
        ConditionalDebugKillBlueTarget();
    }
}

void CoverLoggerComponent::RegisterDeploy(const Quillon::Agent& agent, const Quillon::SmartObject& cover)
{
    // The position below is read through the agent's body.
    if (!agent.HasBody()) {
        return;
    }
    const Vector3 spawn = agent.actor->sceneObject->transform.Position();
    // Any team other than blue is filed with red.
    Deploys& deploys = agent.teamName == TeamHelper::BLUE ? _blueSpawnToBlueDeploy : _redSpawnToRedDeploy;
    // Entries are matched by position, not by agent: a soldier registered again from another spot
    // gets a second entry.
    const auto known = std::ranges::find(deploys, spawn, &Deploys::value_type::first);
    if (known == deploys.end()) {
        deploys.emplace_back(spawn, cover.Position());
    } else {
        known->second = cover.Position();
    }
}

// Forgets the deployments only; the spawn points stay.
void CoverLoggerComponent::Reset()
{
    _blueSpawnToBlueDeploy.clear();
    _redSpawnToRedDeploy.clear();
}

void CoverLoggerComponent::ConditionalDebugKillBlueTarget()
{
    if (!Global<Input>().WasPressed(Key::K)) {
        return;
    }
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    if (!world) {
        return;
    }
    for (const Ref<Quillon::Agent>& agent : world->Agents()) {
        if (!agent->HasBody() || !agent->team || agent->teamName != TeamHelper::BLUE) {
            continue;
        }
        // The name is lowered before the search, so WATCHED_SOLDIER has to be in lower case to
        // match.
        if (Unicode::ToLower(agent->actor->sceneObject->Name()).find(CoverLogger::WATCHED_SOLDIER) ==
            std::string::npos) {
            continue;
        }
        const Ref<TargetModule> targeting = agent->GetModule<TargetModule>();
        const Quillon::Agent* target = targeting ? targeting->TargetAgent().Get() : nullptr;
        const Ref<HealthModule> health = target ? target->GetModule<HealthModule>() : nullptr;
        if (!health) {
            continue;
        }
        // Twice the full health, so a target with 300 at most takes 600. The watched soldier is
        // named as the one who dealt it.
        health->DeltaHealth(-2 * health->MaxHealth(), DamageType::TRUE_DAMAGE, agent->id, TeamHelper::BLUE, false, 0,
                            {});
        // One press kills one target. Watched soldiers without a target that has health were
        // passed over above.
        return;
    }
}

} // namespace Halberd
