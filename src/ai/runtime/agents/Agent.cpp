/*
 * Keeps an agent's modules in order and finds the first of a given class. FindModule reads the
 * answer noted for a kind, and a miss searches the list and notes the result. Adding or removing a
 * module clears the notes, which are bare pointers and may no longer name the first match. Loops
 * over the modules run on a copy of the list, since the calls they make may change it.
 */
#include "ai/runtime/agents/Agent.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <atomic>

namespace Quillon {

namespace {

/// The first module that matches, or null, noted under its kind. Kept out of line, so that finding a noted module
/// saves no registers.
[[gnu::noinline]] AbstractModule* FindAndNoteModule(const std::vector<Ref<AbstractModule>>& modules,
                                                    std::vector<std::optional<AbstractModule*>>& kindToModule, int kind,
                                                    bool (*isMatch)(const AbstractModule&))
{
    if (kind >= std::ssize(kindToModule)) {
        kindToModule.resize(kind + 1);
    }
    const int index = FindIndex(modules, [isMatch](const Ref<AbstractModule>& module) { return isMatch(*module); });
    AbstractModule* found = index < 0 ? nullptr : modules[index].Get();
    kindToModule[kind] = found;
    return found;
}

} // namespace

Agent::Agent() : id(IdCounter<Agent>::Next())
{
    ++Global<AgentCounters>().agentCreationCounter;
}

void Agent::SetEnvironment(Environment* environment)
{
    _environment = environment;
    if (!environment) {
        return;
    }
    for (const Ref<AbstractModule>& module : std::vector(_modules)) {
        moduleAdded.Execute(*this, *module);
    }
}

const std::string& Agent::Name() const
{
    // A first call before the agent has a body fixes "Null" in the name for good.
    if (_name.empty()) {
        _name = fmt::format(" Id: {} Name: {}", id, HasBody() ? actor->sceneObject->Name() : "Null");
    }
    return _name;
}

void Agent::Reset()
{
    // The world is forgotten last, so that a module's Reset can still find it through the agent.
    for (const Ref<AbstractModule>& module : std::vector(_modules)) {
        module->Reset();
    }
    _environment.Reset();
}

void Agent::Dispose()
{
    ++Global<AgentCounters>().agentDestructionCounter;
    if (_isDisposed) {
        return;
    }
    // Disposing a module may release the last other reference to the agent.
    const Ref<Agent> keep = this;
    for (const Ref<AbstractModule>& module : std::vector(_modules)) {
        module->Dispose();
    }
    _kindToModule.clear();
    _modules.clear();

    moduleAdded.Dispose();
    moduleRemoved.Dispose();
    added.Dispose();
    removed.Dispose();
    actorSceneObjectEnabled.Dispose();
    actorSceneObjectDisabled.Dispose();

    actor.Reset();
    job.Reset();
    team.Reset();
    currentRoom.Reset();
    _environment.Reset();
    _isDisposed = true;
}

int Agent::NextModuleKind()
{
    // Kinds are handed out on first use, which may be on any thread.
    static std::atomic<int> nextKind = 0;
    return nextKind++;
}

AbstractModule* Agent::FindModule(int kind, bool (*isMatch)(const AbstractModule&)) const
{
    if (kind < std::ssize(_kindToModule)) {
        // A noted null is an answer too: no module matches, and the search is saved.
        if (const std::optional<AbstractModule*> noted = _kindToModule[kind]) [[likely]] {
            return *noted;
        }
    }
    return FindAndNoteModule(_modules, _kindToModule, kind, isMatch);
}

void Agent::AppendModule(AbstractModule& module)
{
    module.owner = this;
    _modules.emplace_back(&module);
    // Cleared before the signal, or a listener that asks for the new module could get a null noted
    // earlier.
    _kindToModule.clear();
    moduleAdded.Execute(*this, module);
}

void Agent::DetachModule(const Ref<AbstractModule>& module)
{
    if (!module) {
        throw InvalidOperationError("No modules match the given type.");
    }
    // The caller's reference keeps the module alive for the signal after the list has let it go.
    RemoveFirst(_modules, module);
    _kindToModule.clear();
    moduleRemoved.Execute(*this, *module);
}

} // namespace Quillon
