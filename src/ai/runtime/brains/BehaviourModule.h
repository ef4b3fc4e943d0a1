#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/brains/BehaviourBrain.h"
#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

class AbstractBehaviourNode;
class ArchetypeRule;

/// Runs an agent's behaviour trees: one on the base layer, and each additive one on a layer of its own. What a tree
/// throws is logged, and the other layers still run. Keys that the module does not know are ignored.
class BehaviourModule : public AbstractModule
{
    DECLARE_TYPE(BehaviourModule, AbstractModule);

public:
    explicit BehaviourModule(Ref<BehaviourBrain> brain = nullptr) : _initialBrain(std::move(brain)) {}

    void AddBrain(const BehaviourBrain& brain);

    /// Replaces the tree of the same key. An entry without a tree is ignored.
    void AddBehaviourTree(const BehaviourBrain::BtBehaviour& entry);
    void RemoveBehaviourTree(std::string btKey);
    bool HasBehaviourTree(std::string_view btKey) const { return _treeKeyToTree.Contains(btKey); }
    Ref<BehaviourTree> GetBehaviourTree(std::string_view key) const { return _treeKeyToTree.GetOr(key, nullptr); }
    std::vector<std::string> TreeIds() const { return _treeKeyToTree.Keys(); }

    /// Stops what runs on the tree's layer, be it the same tree. If that is locked and the rule does not break locks,
    /// the start waits for the unlock.
    void StartBehaviourTree(std::string behaviourKey, bool isAdditive = false, Ref<ArchetypeRule> rule = nullptr);

    /// While the base tree is locked, stopping a tree that is not running marks the base tree to stop at its unlock,
    /// and so cancels a start that waits.
    void StopBehaviourTree(std::string_view behaviourKey, bool breakLock = false);

    void Lock(const std::string& btKey);
    bool IsLock(std::string_view btKey) const { return _lockTree.Contains(btKey); }

    /// Carries out the stop or the start that waited, on the base layer only.
    void Unlock(std::string btKey);

    bool IsBTRunning(std::string_view name) const { return FindLayer(name) != nullptr; }
    std::vector<std::string> GetRunningBTNames() const;

    /// The class of the current node of each running tree, or "Null" between two of its runs.
    std::vector<std::string> GetRunningBTNodes() const;
    Ref<AbstractBehaviourNode> GetCurrentBTNodes(std::string_view name) const;

    /// One line on the running trees, for the debug displays.
    std::string Print(Agent& agent) const;

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;

    /// Interrupts the running trees and forgets all trees.
    void Reset() override;
    void Pause() override { UnbindUpdate(); }
    void Resume() override { RequestUpdates(); }

protected:
    void OnDispose() override;

private:
    struct BehaviourTreeLayer final : Object
    {
        std::string ToString() const;

        /// Empty while nothing runs on the layer.
        Ref<BehaviourTree> currentTree;
        std::string currentTreeKey;

        // What arrived while the current tree was locked.
        bool stopWhenUnlock = false;
        std::optional<std::string> nextTree;
    };

    Ref<BehaviourTreeLayer> FindLayer(std::string_view key) const;
    Ref<BehaviourTreeLayer> GetLayer(std::string_view key, bool isAdditive);
    std::vector<Ref<BehaviourTreeLayer>> RunningLayers() const;
    bool IsHeld(const BehaviourTreeLayer& layer, bool breakLock) const;
    void RequestUpdates();
    void LogFailure(const std::exception& exception, int layerIndex) const;
    std::string DescribeOwner() const;
    std::string DescribeLayer(int layerIndex) const;

    Ref<BehaviourBrain> _initialBrain;
    Handle<Environment> _environment;
    bool _bindAtInitialization = false;
    /// The first is the base layer.
    std::vector<Ref<BehaviourTreeLayer>> _layers;
    OrderedMap<std::string, Ref<BehaviourTree>> _treeKeyToTree;
    OrderedSet<std::string> _lockTree;
};

} // namespace Quillon
