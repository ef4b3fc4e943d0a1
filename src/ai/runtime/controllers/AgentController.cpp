/*
 * Builds an agent from the settings of a scene object and ties the life of the one to the other.
 * OnStart finds the environment, creates the agent with the chosen modules, applies its job and
 * team, and then announces it. Enabling and disabling are passed on as signals, and OnDestroy
 * takes the agent out of its environment. If no environment is found, no agent is made, and the
 * other callbacks allow for that.
 */
#include "ai/runtime/controllers/AgentController.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/locomotion/PhysicsModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/modules/ParticlesModule.h"
#include "ai/runtime/perception/ActivationModule.h"
#include "ai/runtime/perception/AuditionModule.h"
#include "ai/runtime/perception/TouchModule.h"
#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/state-machines/FsmModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

// The settings exist from the start, as OnDestroy disposes the interactor and the vision without
// asking, even if OnStart never made an agent.
AgentController::AgentController()
    : body(New<Body>()),
      vision(New<Vision>()),
      engine(New<Engine>()),
      interactor(New<SmartObjectInteractor>()),
      audition(New<Audition>()),
      animations(New<AnimationCollection>()),
      gps(New<Gps>()),
      activation(New<Activation>()),
      particles(New<Particles>()),
      contact(New<Contact>()),
      physicalBody(New<PhysicalBody>())
{
}

void AgentController::Describe(TypeBuilder<AgentController>& type)
{
    type.Field("modules", &AgentController::modules);
    type.Field("body", &AgentController::body);
    type.Field("vision", &AgentController::vision);
    type.Field("engine", &AgentController::engine);
    type.Field("interactor", &AgentController::interactor);
    type.Field("audition", &AgentController::audition);
    type.Field("animations", &AgentController::animations);
    type.Field("gps", &AgentController::gps);
    type.Field("blackboardData", &AgentController::blackboardData);
    type.Field("behaviour", &AgentController::behaviour);
    type.Field("activation", &AgentController::activation);
    type.Field("particles", &AgentController::particles);
    type.Field("contact", &AgentController::contact);
    type.Field("fsm", &AgentController::fsm);
    type.Field("physicalBody", &AgentController::physicalBody);
    type.Field("tagCard", &AgentController::tagCard);
    type.Field("agentKey", &AgentController::agentKey);
    type.Field("jobIndex", &AgentController::jobIndex);
    type.Field("teamIndex", &AgentController::teamIndex);
    type.Field("environmentLayerId", &AgentController::environmentLayerId);
}

bool AgentController::HasModule(ModulesEnum module) const
{
    return Contains(modules, module);
}

void AgentController::OnStart()
{
    const Ref<Environment> environment = EnvironmentManager::Instance().GetEnvironment(environmentLayerId);
    if (!environment) {
        return;
    }
    _environment = environment;
    const Ref<Agent> created = CreateAgent(*environment);
    agent = created;
    // The index counts from 1: 3 asks the environment for index 2, and 0 asks for -1. When no job
    // comes back, the agent goes without; the team below works the same way.
    if (const Ref<Job> job = environment->GetJobByIndex(jobIndex - 1)) {
        job->Apply(*created);
    }
    if (const Ref<Team> team = environment->GetTeamByIndex(teamIndex - 1)) {
        team->Add(*created);
    }
    // Raised once the job and the team are in place, so listeners meet a finished agent. It
    // happens once for each controller, so the listeners are dropped right after.
    agentCreated.Execute(*created);
    agentCreated.Dispose();
}

void AgentController::OnEnable()
{
    if (agent) {
        agent->actorSceneObjectEnabled.Execute();
    }
}

void AgentController::OnDisable()
{
    if (agent) {
        agent->actorSceneObjectDisabled.Execute();
    }
}

void AgentController::OnDestroy()
{
    agentCreated.Dispose();
    // Either is empty when OnStart found no environment, and then there is nothing to remove.
    if (_environment && agent) {
        _environment->RemoveAgent(*agent);
    }
    // Done after the agent has left the environment, since its modules were given these same
    // objects.
    interactor->Dispose();
    vision->Dispose();
    agent.Reset();
    _environment.Reset();
    // Exists only if the Blackboard module was chosen.
    if (_dataContainer) {
        _dataContainer->Clear();
    }
}

// The arguments are evaluated even when the module is not chosen, so they must be readable in both
// cases; _dataContainer, for one, is empty without a blackboard but is then not used.
template <class Module, class... Settings>
void AgentController::AddIfChosen(Agent& created, ModulesEnum module, const Settings&... settings) const
{
    if (HasModule(module)) {
        created.AddModule(New<Module>(settings...));
    }
}

Ref<Agent> AgentController::CreateAgent(Environment& environment)
{
    // Filled before the modules are made, so that the blackboard's module starts with its data.
    if (HasModule(ModulesEnum::Blackboard)) {
        _dataContainer = New<DataContainer>();
        blackboardData.WriteTo(*_dataContainer);
    }

    auto created = New<Agent>();
    // Set before any module is added, so that a module can find the actor from the start.
    created->actor = New<Actor>(Owner());
    // The order of these calls, not that of the modules list, is the order in which the agent gets
    // its modules.
    AddIfChosen<BodyModule>(*created, ModulesEnum::Body, GetTransform().Position(), GetTransform().Rotation(), body);
    AddIfChosen<LocomotionModule>(*created, ModulesEnum::Locomotion, engine);
    AddIfChosen<AuditionModule>(*created, ModulesEnum::Audition, audition);
    AddIfChosen<BlackboardModule>(*created, ModulesEnum::Blackboard, _dataContainer);
    AddIfChosen<VisionModule>(*created, ModulesEnum::Vision, vision);
    AddIfChosen<AnimationModule>(*created, ModulesEnum::Animation, animations);
    AddIfChosen<NavigationModule>(*created, ModulesEnum::Navigation, gps);
    AddIfChosen<ActivationModule>(*created, ModulesEnum::Activation, activation);
    AddIfChosen<PhysicsModule>(*created, ModulesEnum::Physics, physicalBody);
    AddIfChosen<SmartObjectModule>(*created, ModulesEnum::SmartObject, interactor);
    AddBrainModules(*created);
    AddIfChosen<ParticlesModule>(*created, ModulesEnum::Particles, particles);
    AddIfChosen<TouchModule>(*created, ModulesEnum::Contact, contact);

    // Tagged before it is added, so that whatever the adding sets off finds the tag in place.
    if (!agentKey.empty()) {
        environment.SetTag(agentKey, *created);
    }
    environment.AddAgent(created);
    return created;
}

void AgentController::AddBrainModules(Agent& created) const
{
    // An archetype takes the place of the two choices below: with Archetype and Behaviour both
    // chosen, the controller's own trees are not made into a brain. The two modules it needs start
    // without one and are added before the module that holds the archetype.
    if (HasModule(ModulesEnum::Archetype)) {
        const Ref<Archetype> archetype = BrainFiles::LoadArchetype(tagCard.archetype);
        created.AddModule(New<FsmModule>());
        created.AddModule(New<BehaviourModule>());
        created.AddModule(New<ArchetypeModule>(archetype));
        return;
    }
    // Without an archetype the two are independent, and an agent may have both, one or neither.
    if (HasModule(ModulesEnum::Behaviour)) {
        created.AddModule(New<BehaviourModule>(behaviour.CreateBrain()));
    }
    if (HasModule(ModulesEnum::FSM)) {
        created.AddModule(New<FsmModule>(fsm.CreateBrain()));
    }
}

} // namespace Quillon
