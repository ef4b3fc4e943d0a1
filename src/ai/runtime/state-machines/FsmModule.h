#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/brains/BehaviourBrain.h"
#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

class AbstractFSMAction;
class FsmLayer;
template <class T>
class GraphNode;

/// Runs an agent's state machines, at most one on each layer. Keys that the module does not know are ignored.
class FsmModule : public AbstractModule
{
    DECLARE_TYPE(FsmModule, AbstractModule);

public:
    /// Both carry the machine's key.
    Signal<FsmModule&, const std::string&> fsmLocked;
    Signal<FsmModule&, const std::string&> fsmUnlocked;

    explicit FsmModule(const Ref<BehaviourBrain>& brain = nullptr);

    void AddBrain(const BehaviourBrain& brain);

    /// Replaces the machine of the same key. An entry without a machine is ignored.
    FsmModule& AddFSM(const BehaviourBrain::FsmBehaviour& fsm);
    FsmModule& RemoveFSM(std::string name);
    bool HasFSM(std::string_view name) const { return _nameToFSM.Contains(name); }
    Ref<FSMGraph> GetFSM(std::string_view name) const { return _nameToFSM.GetOr(name, nullptr); }
    std::vector<std::string> GetRegisteredFSMNames() const { return _nameToFSM.Keys(); }
    std::vector<std::string> GetFSMKeyByTag(std::string_view tag) const;

    /// Stops what is on the machine's layer, be it the same machine. If that is locked and the lock is not to be
    /// broken, the start waits for the unlock.
    FsmModule& StartFSM(std::string name, bool breakLock = false);

    /// While a machine is locked, stopping any machine of its layer marks it to stop at its unlock, and so cancels a
    /// start that waits.
    FsmModule& StopFSM(std::string_view name, bool breakLock = false);
    FsmModule& PauseFSM(std::string_view name);
    FsmModule& ResumeFSM(std::string_view name);

    void Lock(std::string key);
    bool IsLock(std::string_view key) const { return _lockGraph.Contains(key); }

    /// Carries out the stop or the start that waited.
    void Unlock(std::string key);

    /// Both answer for the machine's layer, whichever machine runs there.
    bool IsFSMRunning(std::string_view name) const;
    Ref<GraphNode<AbstractFSMAction>> GetCurrentFSMNodes(std::string_view name) const;

    std::vector<std::string> GetRunningFSMNames() const;

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;

    /// Forgets all machines, without interrupting their states.
    void Reset() override;
    void Pause() override { UnbindUpdate(); }
    void Resume() override { RequestUpdates(); }

protected:
    void OnDispose() override;

private:
    /// Empty for an unknown key. The second is empty also when the layer holds another machine or none.
    Ref<FsmLayer> LayerOf(std::string_view name) const;
    Ref<FsmLayer> LayerHolding(std::string_view name) const;

    bool IsHeld(const FsmLayer& layer, bool breakLock) const;
    void RequestUpdates();
    void DropLayers();

    Handle<Environment> _environment;
    bool _bindAtInitialization = false;
    /// Updated in the order of their making.
    OrderedMap<int, Ref<FsmLayer>> _layerIdToFsmlayer;
    OrderedMap<std::string, Ref<FSMGraph>> _nameToFSM;
    OrderedSet<std::string> _lockGraph;
};

} // namespace Quillon
