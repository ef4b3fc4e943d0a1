/*
 * Keeps an agent's machines by key and hands each start, stop or pause to the layer whose number
 * the machine carries. A lock belongs to a machine's key but holds its whole layer: requests made
 * meanwhile are noted on the layer and carried out by Unlock. Starting a machine also asks for
 * updates, which wait for Initialize if there is no environment yet. Update then advances the
 * layers and afterwards stops the machines that asked for it.
 */
#include "ai/runtime/state-machines/FsmModule.h"

#include "ai/runtime/state-machines/FsmLayer.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

FsmModule::FsmModule(const Ref<BehaviourBrain>& brain)
{
    if (brain) {
        AddBrain(*brain);
    }
}

void FsmModule::AddBrain(const BehaviourBrain& brain)
{
    // Goes through a copy, because AddFSM can run code that changes the brain's own list.
    for (const BehaviourBrain::FsmBehaviour& fsm : std::vector(brain.fsmBehaviours)) {
        AddFSM(fsm);
    }
}

FsmModule& FsmModule::AddFSM(const BehaviourBrain::FsmBehaviour& fsm)
{
    if (!fsm.graph) {
        return *this;
    }
    // Clears the lock, the run and the agent's data of the old machine before the key gets its new
    // one. Without an owner the new machine gets the agent in Initialize.
    RemoveFSM(fsm.fsmKey);
    _nameToFSM.Set(fsm.fsmKey, fsm.graph);
    if (owner) {
        fsm.graph->InitializeAgent(*owner);
    }
    // Machines with the same layer number share one layer, so an existing one stays, with whatever
    // runs on it.
    _layerIdToFsmlayer.TryAdd(fsm.graph->layer, New<FsmLayer>());
    return fsm.launchAtStart ? StartFSM(fsm.fsmKey) : *this;
}

FsmModule& FsmModule::RemoveFSM(std::string name)
{
    if (IsFSMRunning(name) || LayerHolding(name)) {
        // Must come before StopFSM, which would merely mark a locked machine instead of stopping
        // it.
        Unlock(name);
        StopFSM(name);
    }
    if (const Ref<FSMGraph> graph = GetFSM(name); graph && owner) {
        graph->ReleaseAgent(*owner);
    }
    _nameToFSM.Remove(name);
    return *this;
}

std::vector<std::string> FsmModule::GetFSMKeyByTag(std::string_view tag) const
{
    return Filter(_nameToFSM.Keys(), [&](const std::string& key) { return GetFSM(key)->tags.Contains(tag); });
}

FsmModule& FsmModule::StartFSM(std::string name, bool breakLock)
{
    // Held by its own Ref, since the hooks run by Stop may remove the machine from the module.
    const Ref<FSMGraph> graph = GetFSM(name);
    const Ref<FsmLayer> layer = LayerOf(name);
    if (!layer) {
        return *this;
    }
    // The latest request wins: it cancels a waiting stop and replaces a start that was waiting. If
    // A is locked on layer 0, starting B and then C on that layer leaves C to follow A.
    if (IsHeld(*layer, breakLock)) {
        layer->stopWhenUnlock = false;
        layer->nextGraph = std::move(name);
    } else {
        layer->Stop(owner.Get());
        layer->Start(std::move(name), graph);
    }
    RequestUpdates();
    return *this;
}

FsmModule& FsmModule::StopFSM(std::string_view name, bool breakLock)
{
    const Ref<FsmLayer> layer = LayerOf(name);
    if (layer && IsHeld(*layer, breakLock)) {
        layer->stopWhenUnlock = true;
    } else if (LayerHolding(name)) {
        layer->Stop(owner.Get());
    }
    return *this;
}

FsmModule& FsmModule::PauseFSM(std::string_view name)
{
    if (const Ref<FsmLayer> layer = LayerHolding(name)) {
        layer->SetPaused(owner.Get(), true);
    }
    return *this;
}

FsmModule& FsmModule::ResumeFSM(std::string_view name)
{
    if (const Ref<FsmLayer> layer = LayerHolding(name)) {
        layer->SetPaused(owner.Get(), false);
    }
    return *this;
}

void FsmModule::Lock(std::string key)
{
    // The signal goes out only when the key was not locked before.
    if (HasFSM(key) && _lockGraph.Add(key)) {
        fsmLocked.Execute(*this, key);
    }
}

void FsmModule::Unlock(std::string key)
{
    // The key goes before the signal and the waiting request, because IsHeld would otherwise put
    // that request off again. The layer is looked up after the signal, whose listeners may change
    // the module.
    if (!_lockGraph.Remove(key)) {
        return;
    }
    fsmUnlocked.Execute(*this, key);
    const Ref<FsmLayer> layer = LayerOf(key);
    // A waiting stop is tested first and so beats a waiting start. The name of the next machine is
    // passed on by value, as Start clears nextGraph.
    if (layer && layer->stopWhenUnlock) {
        StopFSM(key);
    } else if (layer && layer->nextGraph) {
        StartFSM(*layer->nextGraph);
    }
}

bool FsmModule::IsFSMRunning(std::string_view name) const
{
    const Ref<FsmLayer> layer = LayerOf(name);
    return layer && layer->running;
}

Ref<FSMGraph::State> FsmModule::GetCurrentFSMNodes(std::string_view name) const
{
    const Ref<FsmLayer> layer = LayerOf(name);
    return layer ? layer->CurrentNode() : nullptr;
}

std::vector<std::string> FsmModule::GetRunningFSMNames() const
{
    std::vector<std::string> names;
    for (const auto& [id, layer] : _layerIdToFsmlayer) {
        if (layer->running) {
            names.push_back(layer->CurrentGraphKey());
        }
    }
    return names;
}

void FsmModule::Initialize(Environment& environment)
{
    _environment = &environment;
    for (const Ref<FSMGraph>& graph : _nameToFSM.Values()) {
        // Needs an owner. This reaches the machines that were added before there was one.
        graph->InitializeAgent(*owner);
    }
    if (_bindAtInitialization) {
        BindUpdate(environment);
    }
}

void FsmModule::Update(Environment& environment)
{
    std::vector<std::string> toKillGraph;
    // A state may add layers, or reset the module and so remove them all.
    for (int index = 0; index < _layerIdToFsmlayer.Size(); ++index) {
        const Ref<FsmLayer> layer = _layerIdToFsmlayer.begin()[index].value;
        if (layer->Advance(*this, environment.UpdateDeltaTime())) {
            toKillGraph.push_back(layer->CurrentGraphKey());
        }
    }
    for (const std::string& key : toKillGraph) {
        // Does not break locks, so a locked machine that asks to be killed runs on until its
        // unlock.
        StopFSM(key);
    }
}

void FsmModule::Reset()
{
    UnbindUpdate();
    DropLayers();
    for (const Ref<FSMGraph>& graph : _nameToFSM.Values()) {
        graph->ReleaseAgent(*owner);
    }
    _nameToFSM.Clear();
}

void FsmModule::OnDispose()
{
    DropLayers();
    _nameToFSM.Clear();
    fsmLocked.Dispose();
    fsmUnlocked.Dispose();
}

Ref<FsmLayer> FsmModule::LayerOf(std::string_view name) const
{
    const Ref<FSMGraph> graph = GetFSM(name);
    return graph ? _layerIdToFsmlayer.GetOr(graph->layer, nullptr) : nullptr;
}

Ref<FsmLayer> FsmModule::LayerHolding(std::string_view name) const
{
    const Ref<FsmLayer> layer = LayerOf(name);
    // Compares machines, not keys, so two keys for the same graph both count as the one that the
    // layer holds.
    return layer && layer->CurrentGraph() == GetFSM(name) ? layer : nullptr;
}

bool FsmModule::IsHeld(const FsmLayer& layer, bool breakLock) const
{
    // Asks for the lock of the machine that is on the layer, not of the one being started or
    // stopped. An empty layer is never held.
    return layer.CurrentGraph() && IsLock(layer.CurrentGraphKey()) && !breakLock;
}

void FsmModule::RequestUpdates()
{
    if (_environment) {
        BindUpdate(*_environment);
    } else {
        _bindAtInitialization = true;
    }
}

void FsmModule::DropLayers()
{
    // Without an environment, a later start waits for the next Initialize.
    _environment.Reset();
    for (const auto& [id, layer] : _layerIdToFsmlayer) {
        layer->Dispose();
    }
    _layerIdToFsmlayer.Clear();
    _lockGraph.Clear();
}

} // namespace Quillon
