#include "ai/runtime/agents/Agent.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <atomic>

namespace Quillon {

namespace {

constexpr int UNKNOWN_PLACE = -2;

/// The place of the first module that matches, or -1, noted under its kind. Kept out of line, so that finding a noted
/// place saves no registers.
[[gnu::noinline]] int FindAndNoteModule(const std::vector<Ref<AbstractModule>>& modules,
                                        std::vector<int>& kindToModuleIndex, int kind,
                                        bool (*isMatch)(const AbstractModule&))
{
    if (kind >= std::ssize(kindToModuleIndex)) {
        kindToModuleIndex.resize(kind + 1, UNKNOWN_PLACE);
    }
    const int index = FindIndex(modules, [isMatch](const Ref<AbstractModule>& module) { return isMatch(*module); });
    kindToModuleIndex[kind] = index;
    return index;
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
    if (_name.empty()) {
        _name = fmt::format(" Id: {} Name: {}", id, HasBody() ? actor->sceneObject->name : "Null");
    }
    return _name;
}

void Agent::Reset()
{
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
    const Ref<Agent> keep = this;
    for (const Ref<AbstractModule>& module : std::vector(_modules)) {
        module->Dispose();
    }
    _kindToModuleIndex.clear();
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
    int index = kind < std::ssize(_kindToModuleIndex) ? _kindToModuleIndex[kind] : UNKNOWN_PLACE;
    if (index == UNKNOWN_PLACE) [[unlikely]] {
        index = FindAndNoteModule(_modules, _kindToModuleIndex, kind, isMatch);
    }
    return index < 0 ? nullptr : _modules[index].Get();
}

void Agent::AppendModule(AbstractModule& module)
{
    module.owner = this;
    _modules.emplace_back(&module);
    _kindToModuleIndex.clear();
    moduleAdded.Execute(*this, module);
}

void Agent::DetachModule(const Ref<AbstractModule>& module)
{
    if (!module) {
        throw InvalidOperationError("No modules match the given type.");
    }
    RemoveFirst(_modules, module);
    _kindToModuleIndex.clear();
    moduleRemoved.Execute(*this, *module);
}

} // namespace Quillon
