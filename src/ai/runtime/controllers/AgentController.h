#pragma once

#include "ai/foundation/blackboard/BlackboardRawData.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/controllers/BrainProxies.h"
#include "engine/scene/Component.h"

namespace Quillon {

class Activation;
class Audition;
class Body;
class Contact;
class Gps;
class Particles;
class SmartObjectInteractor;
class Vision;

/// Makes its scene object an agent when it starts, provided that the world exists by then. The agent leaves the world
/// at the tick after this is destroyed.
class AgentController final : public Component
{
    DECLARE_TYPE(AgentController, Component);

public:
    enum class ModulesEnum
    {
        Body = 1,
        Locomotion = 2,
        Vision = 4,
        Audition = 8,
        Animation = 16,
        Blackboard = 32,
        Navigation = 64,
        Behaviour = 128,
        Activation = 256,
        FSM = 512,
        /// Brings its own behaviour and state-machine modules, and so overrules Behaviour and FSM.
        Archetype = 1024,
        Particles = 2048,
        Contact = 4096,
        Physics = 8192,
        SmartObject = 16384
    };

    /// The stock modules that the agent gets. Their order here does not matter.
    std::vector<ModulesEnum> modules;

    // The modules' settings, which they share with this component.
    Ref<Body> body;
    Ref<Vision> vision;
    Ref<Engine> engine;
    Ref<SmartObjectInteractor> interactor;
    Ref<Audition> audition;
    Ref<AnimationCollection> animations;
    Ref<Gps> gps;
    Ref<Activation> activation;
    Ref<Particles> particles;
    Ref<Contact> contact;
    Ref<PhysicalBody> physicalBody;
    BlackboardRawDataCollection blackboardData;
    BehaviourTreeProxy behaviour;
    FSMProxy fsm;
    ArchetypeProxy tagCard;

    /// The agent's tag in its world, or empty.
    std::string agentKey;
    /// Places in the world's lists, counted from 1; 0 for none.
    int jobIndex = 0;
    int teamIndex = 0;
    int environmentLayerId = 0;

    /// Empty until the component has started.
    Ref<Agent> agent;

    /// Raised once, when the agent has its modules, its job and its team.
    Signal<Agent&> agentCreated;

    AgentController();

    static void Describe(TypeBuilder<AgentController>& type);

    bool HasModule(ModulesEnum module) const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Agent> CreateAgent(Environment& environment);
    void AddBrainModules(Agent& created) const;

    template <class Module, class... Settings>
    void AddIfChosen(Agent& created, ModulesEnum module, const Settings&... settings) const;

    Handle<Environment> _environment;
    Ref<DataContainer> _dataContainer;
};
ENUM_NAMES(AgentController::ModulesEnum, Body, Locomotion, Vision, Audition, Animation, Blackboard, Navigation,
           Behaviour, Activation, FSM, Archetype, Particles, Contact, Physics, SmartObject)

} // namespace Quillon
