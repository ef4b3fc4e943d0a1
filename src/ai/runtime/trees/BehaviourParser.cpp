/*
 * Turns the JSON text of a tree file into a BehaviourTree and registers it. Parse guards against
 * files that include themselves, ParseBehaviour sets up the tree and its symbols, and NodeReader
 * then descends through the entries, attaching each node before it reads the node's children,
 * symbols and decorators. That order matters, since attaching gives a node the data proxy that the
 * later steps use. A sub-tree entry is replaced by a copy of the other tree's nodes on this tree's
 * root source. The list of open files and the tree registry are shared between calls.
 */
#include "ai/runtime/trees/BehaviourParser.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "ai/runtime/trees/PlaceholderNodes.h"
#include "ai/runtime/trees/SubTreeBehaviourNode.h"
#include "base/json/JsonConversions.h"
#include "base/json/JsonView.h"

#include <fmt/format.h>

namespace Quillon::BehaviourParser {
namespace {

constexpr std::string_view NAME = "name";
constexpr std::string_view ROOT = "root";
constexpr std::string_view TAGS = "tags";
constexpr std::string_view DECORATOR = "decorator";
constexpr std::string_view ID = "id";
constexpr std::string_view PARAM = "parameters";
// The spelling belongs to the file format, so correcting it would leave the key unfound. On a node
// the value is a flag, on a decorator the number of a BehaviourState.
constexpr std::string_view INTERUPT = "interupt";
constexpr std::string_view TERMINATE = "terminate";
constexpr std::string_view IGNORE = "ignore";

constexpr std::string_view SEQUENCE = "sequence";
constexpr std::string_view SELECT = "select";
constexpr std::string_view ACTION = "action";
constexpr std::string_view RANDOM = "random";
constexpr std::string_view LIST = "list";
constexpr std::string_view SUBTREE = "subTree";
constexpr std::string_view NOT = "not";

constexpr std::string_view LOOP_DECORATOR_NAME = "Loop Structure Node";
// Exactly 1000 is still accepted, and 1001 throws.
constexpr int MAX_SUB_TREE_REPEATS = 1000;

/// The files that are being read, each included by the one before it.
struct OpenFiles
{
    std::vector<std::string> paths;
};

// The fallback serves only for an absent key; a value that is present has to convert to an int.
int IntOr(const Json& entry, std::string_view key, int fallback)
{
    const Json* value = entry.Find(key);
    return value ? ConvertTo<int>(*value) : fallback;
}

BehaviourState ReadInterruptState(const Json& decorator)
{
    // Numbers follow the order of the enum: an absent key gives 2, SUCCESS, and a 3 gives FAILURE.
    // The range check accepts 0 to 4, so -1 or 5 throws, and reordering the states would change
    // what existing files mean.
    const int number = IntOr(decorator, INTERUPT, static_cast<int>(BehaviourState::SUCCESS));
    const auto state = static_cast<BehaviourState>(number);
    if (state < BehaviourState::INITIALIZE || state > BehaviourState::IGNORE) {
        throw FormatError(fmt::format("A decorator interrupts with {}, which is no state", number));
    }
    return state;
}

/// Builds the nodes of one file.
class NodeReader
{
public:
    NodeReader(BehaviourTree& tree, const Json& document) : _tree(tree)
    {
        // Nodes name their decorators by id, so the file's decorator list is indexed before the
        // first node is read.
        for (const Json& decorator : document.At(DECORATOR).AsArray()) {
            _idToDecorator.Set(ConvertTo<int>(decorator.At(ID)), &decorator);
        }
    }

    /// `parent` is null for the root.
    void ParseNode(AbstractBehaviourNode* parent, const Json& entry)
    {
        // On return the node is attached and, for a composite, everything beneath it has been
        // read. The flags and decorators of this entry come after its children.
        const Ref<AbstractBehaviourNode> node = ParseKind(parent, entry);
        const Json::Array& decoratorIds = entry.At(DECORATOR).AsArray();
        // An entry of no known kind is skipped if it carries nothing else of note. One that has
        // decorators, an id or a flag is taken for a real node of a kind that cannot be read, and
        // throws.
        if (!node) {
            const auto isGiven = [&entry](std::string_view key) { return entry.Contains(key); };
            if (!decoratorIds.empty() || std::ranges::any_of(std::array{ID, INTERUPT, TERMINATE, IGNORE}, isGiven)) {
                throw FormatError("A node of tree " + _tree.id + " is of no known kind");
            }
            return;
        }

        // Absent keys leave the id and the flags as the new node has them.
        node->id = IntOr(entry, ID, node->id);
        node->interruptActivated = IntOr(entry, INTERUPT, node->interruptActivated) != 0;
        node->terminateActivated = IntOr(entry, TERMINATE, node->terminateActivated) != 0;
        node->ignoreActivated = IntOr(entry, IGNORE, node->ignoreActivated) != 0;
        for (const Json& id : decoratorIds) {
            ParseDecorator(*node, DecoratorEntry(id));
        }
    }

private:
    // The first key that matches decides, so an entry with both "sequence" and "action" is read as
    // a sequence. Null means that no key matched.
    Ref<AbstractBehaviourNode> ParseKind(AbstractBehaviourNode* parent, const Json& entry)
    {
        if (const Json* children = entry.Find(SEQUENCE)) {
            return ParseComposite(New<SequenceBehaviourNode>(), parent, children->AsArray());
        }
        if (const Json* children = entry.Find(SELECT)) {
            return ParseComposite(New<SelectorBehaviourNode>(), parent, children->AsArray());
        }
        if (entry.Contains(ACTION)) {
            return ParseActionNode(parent, entry);
        }
        if (const Json* children = entry.Find(RANDOM)) {
            return ParseComposite(New<RandomBehaviourNode>(), parent, children->AsArray());
        }
        if (const Json* children = entry.Find(LIST)) {
            return ParseComposite(New<ListBehaviourNode>(), parent, children->AsArray());
        }
        if (entry.Contains(SUBTREE)) {
            return ParseSubTree(parent, entry);
        }
        if (const Json* children = entry.Find(NOT)) {
            // Takes the first entry of the array as the only child; further entries are not read.
            return ParseComposite(New<NotBehaviourNode>(), parent, {&At(children->AsArray(), 0), 1});
        }
        return nullptr;
    }

    Ref<AbstractBehaviourNode> ParseComposite(Ref<AbstractBehaviourNode> node, AbstractBehaviourNode* parent,
                                              std::span<const Json> children)
    {
        // A child takes its root source from its parent's proxy, so the parent must have been
        // attached before the first child is read.
        Attach(parent, node);
        for (const Json& child : children) {
            ParseNode(node.Get(), child);
        }
        return node;
    }

    Ref<AbstractBehaviourNode> ParseActionNode(AbstractBehaviourNode* parent, const Json& entry)
    {
        const auto path = ConvertTo<std::string>(entry.At(ACTION));
        const Ref<ActionBehaviourNode> prototype = Provider<ActionBehaviourNode>::Instance().Get(path);
        // The registered prototype is only cloned, so symbols read for one node do not end up in
        // it.
        const Ref<AbstractBehaviourNode> node = prototype ? prototype->Clone() : New<WaitDataActionNode>(path);
        // Creates the proxy that ReadInto fills on the next line.
        Attach(parent, node);
        SymbolParser::ReadInto(*node->dataProxy, entry, SymbolParser::UnknownName::ME);
        return node;
    }

    Ref<AbstractBehaviourNode> ParseSubTree(AbstractBehaviourNode* parent, const Json& entry)
    {
        const auto reference = New<SubTreeBehaviourNode>(ConvertTo<std::string>(entry.At(SUBTREE)));
        // Returning the reference instead of null lets ParseNode treat the entry as a known kind.
        // It needs a root source of its own accord here, since AddDecorator reads the node's proxy
        // and nothing attaches this node.
        if (IntOr(entry, IGNORE, 0) == 1) {
            // It stays out of the tree, but its decorators must still be sound.
            reference->UseRootSource(_tree.rootSource);
            return reference;
        }

        const Ref<BehaviourTree>& subTree = reference->SubTree();
        // Copying gives this tree nodes of its own. It also adds the sub-tree's symbols to this
        // tree's root source where their names are still free.
        const Ref<AbstractBehaviourNode> copy = subTree ? subTree->CopyHierarchy(_tree.rootSource) : nullptr;
        if (!copy) {
            throw FormatError(fmt::format("The sub-tree '{}' has no root", reference->subTreePath));
        }
        Attach(parent, copy);
        for (int repeats = ReadRepeatCount(entry); parent && repeats > 0; --repeats) {
            parent->AddChild(copy->Clone());
        }
        return copy;
    }

    int ReadRepeatCount(const Json& entry) const
    {
        int count = 0;
        for (const Json& id : entry.At(DECORATOR).AsArray()) {
            const Json& decorator = DecoratorEntry(id);
            const bool isLoop =
                ConvertTo<std::string>(decorator.At(NAME)).find(LOOP_DECORATOR_NAME) != std::string::npos;
            // The name only has to contain the loop decorator's name. If several such decorators
            // have parameters, the last one decides.
            if (isLoop && decorator.Contains(PARAM)) {
                const Json& parameter = At(decorator.At(PARAM).AsArray(), 0);
                // A null parameter counts as no repeats. A negative number passes the limit below
                // and likewise repeats nothing.
                count = parameter.IsNull() ? 0 : ConvertTo<int>(parameter.At("initValue"));
            }
        }
        if (count > MAX_SUB_TREE_REPEATS) {
            throw FormatError(fmt::format("A sub-tree cannot be repeated {} times", count));
        }
        return count;
    }

    void ParseDecorator(AbstractBehaviourNode& node, const Json& entry)
    {
        const auto path = ConvertTo<std::string>(entry.At(NAME));
        const auto prototype = Provider<AbstractBehaviourNodeDecorator>::Instance().Get(path);
        const Ref<AbstractBehaviourNodeDecorator> decorator =
            prototype ? prototype->Clone() : New<WaitDataBehaviourNodeDecorator>(path);
        // Read before the decorator is added, so a bad state throws while the node is still
        // unchanged.
        decorator->interruptState = ReadInterruptState(entry);
        // Gives the decorator its node and a new proxy, and must therefore precede ReadInto.
        node.AddDecorator(decorator);
        SymbolParser::ReadInto(*decorator->dataProxy, entry, SymbolParser::UnknownName::ME);
    }

    const Json& DecoratorEntry(const Json& id) const { return *_idToDecorator.At(ConvertTo<int>(id)); }

    // In both branches the node ends up on the tree's root source, with a proxy.
    void Attach(AbstractBehaviourNode* parent, const Ref<AbstractBehaviourNode>& node)
    {
        if (parent) {
            parent->AddChild(node);
        } else {
            _tree.SetRoot(node);
        }
    }

    BehaviourTree& _tree;
    // Points into the document, which must outlive the reader.
    OrderedMap<int, const Json*> _idToDecorator;
};

} // namespace

Ref<BehaviourTree> Parse(const std::string& path)
{
    return Parse(path, AssetsHelper::LoadFromLibrary(path, "behaviour-tree"));
}

Ref<BehaviourTree> Parse(const std::string& path, std::string_view text)
{
    std::vector<std::string>& openPaths = Global<OpenFiles>().paths;
    // With a and b open, a request for a throws with "a -> b -> a". The chain starts at the first
    // repeat, so files that merely lead to the cycle are left out.
    if (const auto first = std::ranges::find(openPaths, path); first != openPaths.end()) {
        throw FormatError(
            fmt::format("A behaviour tree includes itself: {} -> {}", fmt::join(first, openPaths.end(), " -> "), path));
    }
    openPaths.push_back(path);
    // Closes the path on a throw as well; otherwise the next attempt at the file would be reported
    // as including itself.
    const ScopeExit close([&openPaths] { openPaths.pop_back(); });

    const Ref<BehaviourTree> tree = ParseBehaviour(JSON::CreateFromText(text).Value());
    Provider<BehaviourTree>::Instance().Register(path, tree);
    Provider<BehaviourTree>::Instance().Register(tree->id, tree);
    return tree;
}

Ref<BehaviourTree> ParseBehaviour(const Json& document)
{
    const auto tree = New<BehaviourTree>();
    tree->id = ConvertTo<std::string>(document.At(NAME));
    const Json& root = document.At(ROOT);
    const SymbolList symbols = SymbolParser::ParseOwnSymbols(document);
    NodeReader reader(*tree, document);

    // Must precede the nodes: a sub-tree adds a symbol only if its name is free, so this tree's
    // own definition wins.
    tree->rootSource->SetSymbols(symbols);
    reader.ParseNode(nullptr, root);
    if (const Json* tags = document.Find(TAGS)) {
        for (const Json& tag : tags->AsArray()) {
            tree->tags.Add(ConvertTo<std::string>(tag));
        }
    }
    // Registered last, so a failure in the nodes or tags leaves no half-built tree in the
    // registry.
    Provider<BehaviourTree>::Instance().Register(tree->id, tree);
    return tree;
}

Ref<BehaviourTree> FindOrParse(const std::string& path)
{
    // Trees are registered under their names too, so the name of a loaded tree is also found here.
    const Ref<BehaviourTree> tree = Provider<BehaviourTree>::Instance().Get(path);
    return tree ? tree : Parse(path);
}

} // namespace Quillon::BehaviourParser
