#include "ai/runtime/agents/Agent.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quillon {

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
    _typeToModuleIndex.Clear();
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

AbstractModule* Agent::FindModule(const std::type_info& type, bool (*isMatch)(const AbstractModule&)) const
{
    const int* index = _typeToModuleIndex.Find(&type);
    if (!index) {
        const int found =
            FindIndex(_modules, [isMatch](const Ref<AbstractModule>& module) { return isMatch(*module); });
        index = &_typeToModuleIndex.Add(&type, found);
    }
    return *index < 0 ? nullptr : _modules[*index].Get();
}

void Agent::AppendModule(AbstractModule& module)
{
    module.owner = this;
    _modules.emplace_back(&module);
    _typeToModuleIndex.Clear();
    moduleAdded.Execute(*this, module);
}

void Agent::DetachModule(const Ref<AbstractModule>& module)
{
    if (!module) {
        throw InvalidOperationError("No modules match the given type.");
    }
    RemoveFirst(_modules, module);
    _typeToModuleIndex.Clear();
    moduleRemoved.Execute(*this, *module);
}

} // namespace Quillon
