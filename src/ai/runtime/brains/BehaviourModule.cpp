/*
 * Keeps an agent's trees by key and runs them on layers, which Update walks in order at each tick.
 * A start fills a layer and asks for ticks, and a stop empties it. While the running tree's key is
 * locked, either one is only noted on the layer, and Unlock carries the note out later. Trees may
 * be added and started before there is an owner or an environment, and Initialize catches up on
 * both.
 */
#include "ai/runtime/brains/BehaviourModule.h"

#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/world/Environment.h"
#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

std::string DescribeNode(const Ref<AbstractBehaviourNode>& node, Agent& agent)
{
    if (!node) {
        return {};
    }
    auto* action = Cast<ActionBehaviourNode>(node);
    const std::string detail = action ? action->SpecialLog(agent) : "";
    return detail.empty() ? node->TypeName() : fmt::format("{}:[{}]", node->TypeName(), detail);
}

} // namespace

void BehaviourModule::AddBrain(const BehaviourBrain& brain)
{
    // Walks a copy, so that the loop holds even if setting up a tree changes the brain's list.
    for (const BehaviourBrain::BtBehaviour& entry : std::vector(brain.btBehaviours)) {
        AddBehaviourTree(entry);
    }
}

void BehaviourModule::AddBehaviourTree(const BehaviourBrain::BtBehaviour& entry)
{
    if (!entry.tree) {
        return;
    }
    // Comes before the new tree is set, while the key still leads to the old one, which has to
    // stop and let go of the agent.
    RemoveBehaviourTree(entry.btKey);
    _treeKeyToTree.Set(entry.btKey, entry.tree);
    if (owner) {
        entry.tree->InitializeAgent(*owner);
    }
    if (entry.launchAtStart) {
        StartBehaviourTree(entry.btKey);
    }
}

void BehaviourModule::RemoveBehaviourTree(std::string btKey)
{
    // Frees the tree first, as a stop under a lock would only be noted and the tree would stay on
    // its layer.
    if (IsBTRunning(btKey)) {
        Unlock(btKey);
    }
    // The unlock may have put another tree in its place, which must not be marked to stop.
    if (IsBTRunning(btKey)) {
        StopBehaviourTree(btKey);
    }
    if (const Ref<BehaviourTree> tree = GetBehaviourTree(btKey); tree && owner) {
        tree->RemoveAgent(*owner);
    }
    _treeKeyToTree.Remove(btKey);
}

// The key is taken by value because Unlock passes the layer's own nextTree, which the stop in here
// clears.
void BehaviourModule::StartBehaviourTree(std::string behaviourKey, bool isAdditive, Ref<ArchetypeRule> rule)
{
    const Ref<BehaviourTree> tree = GetBehaviourTree(behaviourKey);
    if (!tree) {
        return;
    }
    // A key that already runs gives back its own layer, additive or not, so starting it again
    // restarts it there instead of adding a second copy.
    const Ref<BehaviourTreeLayer> layer = GetLayer(behaviourKey, isAdditive);
    const bool breakLock = rule && rule->breakLock;
    if (IsHeld(*layer, breakLock)) {
        // The last request wins. With A locked on the base layer, starting B and then C leaves C
        // in nextTree, and unlocking A runs C; a stop noted earlier is dropped.
        layer->stopWhenUnlock = false;
        layer->nextTree = std::move(behaviourKey);
        return;
    }
    if (layer->currentTree) {
        // The permission to break the lock is passed on, or the stop would be held by the very
        // lock that this start may break.
        StopBehaviourTree(layer->currentTreeKey, breakLock);
    }

    // Set after the stop, so that a tree being restarted still ends under its old rule.
    tree->currentArchetypeRule = std::move(rule);
    layer->currentTree = tree;
    layer->currentTreeKey = std::move(behaviourKey);
    layer->nextTree.reset();
    layer->stopWhenUnlock = false;
    RequestUpdates();
}

void BehaviourModule::StopBehaviourTree(std::string_view behaviourKey, bool breakLock)
{
    const Ref<BehaviourTree> tree = GetBehaviourTree(behaviourKey);
    if (!tree) {
        return;
    }
    const Ref<BehaviourTreeLayer> layer = GetLayer(behaviourKey, false);
    if (IsHeld(*layer, breakLock)) {
        layer->stopWhenUnlock = true;
        return;
    }
    // A key that runs nowhere was given the base layer, whose tree is another one or none, so
    // there is nothing to stop.
    if (layer->currentTree != tree) {
        return;
    }

    // The layer is emptied before the tree is told, so that a start made from within its stop is
    // not wiped by these lines. The key may be a view of currentTreeKey, as in StartBehaviourTree,
    // and must not be read once that is cleared.
    layer->nextTree.reset();
    layer->currentTree.Reset();
    layer->currentTreeKey.clear();
    if (owner) {
        tree->StopBehaviourTree(*owner);
    }
}

void BehaviourModule::Lock(const std::string& btKey)
{
    // The tree need not be running: the lock takes effect once its key is the current one on a
    // layer.
    if (HasBehaviourTree(btKey)) {
        _lockTree.Add(btKey);
    }
}

void BehaviourModule::Unlock(std::string btKey)
{
    // The lock goes first, or the stop or start that waited would be held again.
    if (!_lockTree.Remove(btKey)) {
        return;
    }
    const Ref<BehaviourTreeLayer> layer = FindLayer(btKey);
    // A layer that was found proves that the list is not empty, so its front can be read.
    if (!layer || layer != _layers.front()) {
        return;
    }
    // The stop is looked at first and so wins over a start noted before it; a start that came
    // later has already cleared the flag.
    if (layer->stopWhenUnlock) {
        StopBehaviourTree(btKey);
    } else if (layer->nextTree) {
        StartBehaviourTree(*layer->nextTree);
    }
}

std::vector<std::string> BehaviourModule::GetRunningBTNames() const
{
    std::vector<std::string> names;
    for (const Ref<BehaviourTreeLayer>& layer : RunningLayers()) {
        names.push_back(layer->currentTreeKey);
    }
    return names;
}

std::vector<std::string> BehaviourModule::GetRunningBTNodes() const
{
    std::vector<std::string> names;
    for (const Ref<BehaviourTreeLayer>& layer : RunningLayers()) {
        const Ref<AbstractBehaviourNode> node = layer->currentTree->GetCurrentNode(*owner);
        names.push_back(node ? node->TypeName() : "Null");
    }
    return names;
}

Ref<AbstractBehaviourNode> BehaviourModule::GetCurrentBTNodes(std::string_view name) const
{
    const Ref<BehaviourTreeLayer> layer = FindLayer(name);
    // FindLayer gives only layers with a running tree, so currentTree needs no test here, but the
    // owner must be set.
    return layer ? layer->currentTree->GetCurrentNode(*owner) : nullptr;
}

std::string BehaviourModule::Print(Agent& agent) const
{
    std::vector<std::string> descriptions;
    for (const Ref<BehaviourTreeLayer>& layer : RunningLayers()) {
        const Ref<BehaviourTree> tree = layer->currentTree;
        descriptions.push_back(fmt::format("{} ({})", tree->id, DescribeNode(tree->GetCurrentNode(agent), agent)));
    }
    return fmt::to_string(fmt::join(descriptions, ","));
}

void BehaviourModule::Initialize(Environment& environment)
{
    // Set before the brain is added, so that a tree launched at the start can bind the ticks at
    // once.
    _environment = &environment;
    if (_initialBrain) {
        AddBrain(*_initialBrain);
    }
    // Reaches the trees that were added while there was no owner.
    for (const Ref<BehaviourTree>& tree : _treeKeyToTree.Values()) {
        tree->InitializeAgent(*owner);
    }
    // A start made before this point had no environment to bind to and left this flag instead.
    if (_bindAtInitialization) {
        BindUpdate(environment);
    }
}

void BehaviourModule::Update(Environment& environment)
{
    // A tree may add layers, which wait for the next tick, or reset the module and so remove them all.
    const int layerCount = Count(_layers);
    // If the first of 2 trees adds a layer, the bound is min(2, 3) = 2 and the new one waits; if
    // it resets the module, min(2, 0) = 0 ends the loop.
    for (int index = 0; index < std::min(layerCount, Count(_layers)); ++index) {
        try {
            // The loop holds its own reference, as the tree may be taken off its layer during its
            // own update.
            if (const Ref<BehaviourTree> tree = _layers[index]->currentTree) {
                tree->Update(*owner);
            }
        } catch (const std::exception& exception) {
            LogFailure(exception, index);
        }
    }
}

void BehaviourModule::Reset()
{
    UnbindUpdate();
    // Goes by index, as a tree's reset may change the list and would then break an iterator.
    for (size_t index = 0; index < _layers.size(); ++index) {
        if (const Ref<BehaviourTree> tree = _layers[index]->currentTree) {
            tree->Reset(*owner);
        }
    }
    _layers.clear();
    for (const auto& [key, tree] : _treeKeyToTree) {
        tree->RemoveAgent(*owner);
    }
    _treeKeyToTree.Clear();
}

void BehaviourModule::OnDispose()
{
    _environment.Reset();
    _layers.clear();
    _treeKeyToTree.Clear();
    _lockTree.Clear();
    _initialBrain.Reset();
}

std::string BehaviourModule::BehaviourTreeLayer::ToString() const
{
    return fmt::format("BehaviourTreeLayer[TreeKey {}, Running {}]", currentTreeKey, currentTree ? "True" : "False");
}

Ref<BehaviourModule::BehaviourTreeLayer> BehaviourModule::FindLayer(std::string_view key) const
{
    const auto* found = FindFirst(_layers, [key](const Ref<BehaviourTreeLayer>& layer) {
        return layer->currentTree && layer->currentTreeKey == key;
    });
    return found ? *found : nullptr;
}

Ref<BehaviourModule::BehaviourTreeLayer> BehaviourModule::GetLayer(std::string_view key, bool isAdditive)
{
    if (Ref<BehaviourTreeLayer> layer = FindLayer(key)) {
        return layer;
    }
    // The base layer is reserved even when an additive tree starts first, or the main tree would evict that one.
    if (_layers.empty()) {
        _layers.push_back(New<BehaviourTreeLayer>());
    }
    // On an empty list, a first additive start leaves two layers: an idle base at index 0 and its
    // own at index 1.
    return isAdditive ? _layers.emplace_back(New<BehaviourTreeLayer>()) : _layers.front();
}

std::vector<Ref<BehaviourModule::BehaviourTreeLayer>> BehaviourModule::RunningLayers() const
{
    return Filter(_layers, [](const Ref<BehaviourTreeLayer>& layer) { return layer->currentTree != nullptr; });
}

bool BehaviourModule::IsHeld(const BehaviourTreeLayer& layer, bool breakLock) const
{
    return layer.currentTree && IsLock(layer.currentTreeKey) && !breakLock;
}

void BehaviourModule::RequestUpdates()
{
    if (_environment) {
        BindUpdate(*_environment);
    } else {
        _bindAtInitialization = true;
    }
}

void BehaviourModule::LogFailure(const std::exception& exception, int layerIndex) const
{
    const std::string message =
        fmt::format("Quillon exception raised : \n {}\nAgent : {}\nBehaviour : {}\nStackTrace : {}", exception.what(),
                    DescribeOwner(), DescribeLayer(layerIndex), Console::Describe(exception));
    LiveLogger::LogError(message, Error(message));
}

std::string BehaviourModule::DescribeOwner() const
{
    if (!owner) {
        return "null";
    }
    return owner->HasBody() ? owner->Name() : fmt::format("null actor with id {}", owner->id);
}

std::string BehaviourModule::DescribeLayer(int layerIndex) const
{
    // The tree that failed may have reset the module or stopped itself before it threw, so both
    // the layer and its tree are looked for anew.
    if (!HasIndex(_layers, layerIndex)) {
        return "Layer is null.";
    }
    const BehaviourTreeLayer& layer = *_layers[layerIndex];
    if (!layer.currentTree) {
        return fmt::format("Current Tree is null for Layer {} at index {}.", layer.ToString(), layerIndex);
    }
    const auto* action = owner ? Cast<ActionBehaviourNode>(layer.currentTree->GetCurrentNode(*owner)) : nullptr;
    const std::optional<std::string> history = action ? action->BehaviourTreeHistoric(*owner) : std::nullopt;
    return fmt::format("Current Tree Id {}. Node information : {}", layer.currentTree->id,
                       history.value_or("Fail to get node information."));
}

} // namespace Quillon
