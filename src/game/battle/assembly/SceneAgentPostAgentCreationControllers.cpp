/*
 * Gives agents placed in the scene the modules of their role as they are created: move effects,
 * cover meshes and three kinds of supervisor. Each controller works on its own agent through
 * PostInitialization, while cover meshes also share one job and join the team of their side. Those
 * that need the effect service take it from the agent's environment, which must exist by then.
 */
#include "game/battle/assembly/SceneAgentPostAgentCreationControllers.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/MoveAnimationModule.h"
#include "game/battle/modules/NonInPlaceModule.h"
#include "game/battle/modules/OrderModule.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/TeamHelper.h"

#include <cmath>

namespace Halberd {

using Quillon::Agent;

namespace {

/// Metres: a cover mesh this close to x = 0 lies between the two sides.
constexpr float SIDE_LINE_TOLERANCE = 1e-5f;

Handle<HB_FxService> FxServiceOf(const Agent& agent)
{
    return EnvironmentExtension::GetService<HB_FxService>(*agent.GetEnvironment());
}

/// A supervisor shows no marker, no cast effect and no selection.
Ref<FeedbackModule> MakeSupervisorFeedback()
{
    return New<FeedbackModule>(nullptr, nullptr, nullptr);
}

} // namespace

void MoveEffectPostAgentCreationController::Describe(TypeBuilder<MoveEffectPostAgentCreationController>& type)
{
    type.Field("notInPlaceAnimationNames", &Self::notInPlaceAnimationNames);
    type.Field("moveCoverEffects", &Self::moveCoverEffects);
    type.Field("cautiousKey", &Self::cautiousKey);
}

Ref<MoveEffectPostAgentCreationController> MoveEffectPostAgentCreationController::Clone() const
{
    // The effects are copied through their own Clone, the key and the names by assignment. A field
    // added to the class needs a line here too, or the clone keeps its default.
    auto clone = New<MoveEffectPostAgentCreationController>();
    clone->cautiousKey = cautiousKey;
    for (const MoveCoverEffect& effect : moveCoverEffects) {
        clone->moveCoverEffects.push_back(effect.Clone());
    }
    clone->notInPlaceAnimationNames = notInPlaceAnimationNames;
    return clone;
}

void MoveEffectPostAgentCreationController::PostInitialization(Agent& agent)
{
    agent.AddModule(New<NonInPlaceModule>(notInPlaceAnimationNames));
    agent.AddModule(New<MoveAnimationModule>(moveCoverEffects, cautiousKey));
}

void CoverPostAgentCreationController::PostInitialization(Agent& agent)
{
    Quillon::Environment& world = *agent.GetEnvironment();
    // The first cover mesh creates the job and later ones in the same world find it, so the lookup
    // below has a job to return.
    if (!world.HasJob(KEY_JOB_COVER_MESH)) {
        world.AddJob(New<Quillon::Job>(KEY_JOB_COVER_MESH));
    }
    world.GetJobByName(KEY_JOB_COVER_MESH)->Apply(agent);
    const Vector3 position = GetTransform().Position();
    // A mesh at x = 0.000005 has the job but no team, while one at x = 0.5 or x = -0.5 goes on to
    // be given a side.
    if (std::abs(position.x) < SIDE_LINE_TOLERANCE) {
        return;
    }
    const char* side = TeamHelper::IsOnBlueSide(position) ? TeamHelper::BLUE : TeamHelper::RED;
    // When the world has no team of that name, the mesh is added to none.
    if (const Ref<Quillon::Team> team = world.GetTeamByName(side)) {
        team->Add(agent);
    }
}

void OrderSupervisorPostAgentCreationController::PostInitialization(Agent& agent)
{
    agent.AddModule(New<OrderModule>());
    agent.AddModule(New<AbilityFxModule>(FxServiceOf(agent)));
    agent.AddModule(New<OrderFxModule>(FxServiceOf(agent)));
    agent.AddModule(MakeSupervisorFeedback());
}

void TeamBonusSupervisorPostAgentCreationController::PostInitialization(Agent& agent)
{
    agent.AddModule(MakeSupervisorFeedback());
    agent.AddModule(New<ExtraLifeModule>());
}

void BattleTutorialSupervisorPostAgentCreationController::PostInitialization(Agent& agent)
{
    agent.AddModule(New<AbilityFxModule>(FxServiceOf(agent)));
}

} // namespace Halberd
