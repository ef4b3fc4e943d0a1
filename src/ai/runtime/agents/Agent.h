#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/AgentId.h"

#include <optional>
#include <vector>

namespace Quillon {

class EnvironmentRoom;
class Job;
class Team;

using AgentList = std::vector<Ref<Agent>>;

/// Counted since a world was last disposed, to show agents that were never let go of.
struct AgentCounters
{
    uint32_t agentCreationCounter = 0;
    uint32_t agentDestructionCounter = 0;
};

/// Something that the AI drives: an ordered list of modules around an actor. An agent that has left its world is
/// disposed, but lives on, invalid, for as long as symbols, sets and mails refer to it.
class Agent : public Object
{
    DECLARE_TYPE(Agent, Object);

public:
    const AgentId id;
    Ref<Actor> actor;

    // Written by Team and Job. The names stay after the agent has left them.
    Handle<Team> team;
    std::string teamName;
    Handle<Job> job;
    std::string jobName;

    Handle<EnvironmentRoom> currentRoom;

    /// The tag that Environment::SetTag gave the agent, or empty.
    std::string agentKey;

    /// Raised again for every module when the agent joins a world.
    Signal<Agent&, AbstractModule&> moduleAdded;
    Signal<Agent&, AbstractModule&> moduleRemoved;
    Signal<Agent&> added;
    Signal<Agent&> removed;
    Signal<> actorSceneObjectEnabled;
    Signal<> actorSceneObjectDisabled;

    Agent();

    const Handle<Environment>& GetEnvironment() const { return _environment; }
    void SetEnvironment(Environment* environment);

    /// Built on first use and never refreshed.
    const std::string& Name() const;

    /// True while the agent has an actor whose scene object exists.
    bool HasBody() const { return actor && actor->sceneObject; }

    /// True while it has a body and is in a world.
    bool IsValid() const { return _environment && HasBody(); }

    const std::vector<Ref<AbstractModule>>& Modules() const { return _modules; }

    /// The first module that is a T, or empty. The answer is remembered, so callers need no cache of their own.
    template <class T>
    Ref<T> GetModule() const
    {
        const auto isMatch = [](const AbstractModule& module) { return Cast<T>(&module) != nullptr; };
        return static_cast<T*>(FindModule(ModuleKind<T>(), isMatch));
    }

    /// Does nothing when the agent has a T already.
    template <class T>
    void AddModule(const Ref<T>& module)
    {
        if (!GetModule<T>()) {
            AppendModule(*module);
        }
    }

    template <class T>
    Ref<T> GetOrAddModule()
    {
        if (!GetModule<T>()) {
            AppendModule(*New<T>());
        }
        return GetModule<T>();
    }

    /// The module is reset but not disposed. Throws when there is none.
    template <class T>
    void RemoveModule()
    {
        DetachModule(GetModule<T>());
    }

    /// Resets the modules and forgets the world.
    virtual void Reset();
    virtual void Dispose();
    bool IsDisposed() const { return _isDisposed; }

private:
    /// A small number for each class of module that is asked for, given on its first request. Agents ask for modules
    /// many times a frame, and a number finds the remembered answer without hashing.
    template <class T>
    static int ModuleKind()
    {
        static const int kind = NextModuleKind();
        return kind;
    }

    static int NextModuleKind();

    AbstractModule* FindModule(int kind, bool (*isMatch)(const AbstractModule&)) const;
    void AppendModule(AbstractModule& module);
    void DetachModule(const Ref<AbstractModule>& module);

    Handle<Environment> _environment;
    std::vector<Ref<AbstractModule>> _modules;
    /// By module kind, the first module of that kind or null for none, and empty when the kind has not been asked for
    /// since the modules last changed. An answer is read without a look at the list of modules.
    mutable std::vector<std::optional<AbstractModule*>> _kindToModule;
    mutable std::string _name;
    bool _isDisposed = false;
};

} // namespace Quillon
