/*
 * Expands a behaviour tree from its root downwards. ExpandNode has ExpandKind build the action,
 * sub-tree or composite, and a composite calls ExpandNode again for each child. Nodes hold just
 * the ids of their decorators, while the decorators themselves gather in one list for the whole
 * tree. That list is complete only when the root is expanded, so it is written afterwards.
 */
#include "content-tool/ai/TreeSource.h"

#include "ai/runtime/trees/BehaviourState.h"
#include "base/containers/Lists.h"
#include "content-tool/ai/BehaviourSource.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

using Quillon::BehaviourState;

constexpr std::string_view LOOP_DECORATOR = "Structure/Loop Structure Node";
constexpr std::string_view SUB_TREE = "subTree";
constexpr std::string_view COMPOSITES[] = {"sequence", "select", "list", "random", "not"};
// FindCall skips these names. An option that is missing here would be taken for the node's call.
const BehaviourSource::Options NODE_OPTIONS = {"with", "repeat", "interrupt", "terminate", "ignore"};

/// As a source spells them, and as the file does.
constexpr std::pair<const char*, const char*> FLAGS[] = {
    {"interrupt", "interupt"},
    {"terminate", "terminate"},
    {"ignore", "ignore"},
};

// The empty decorator list is needed, because AddDecorator adds to it without creating it.
Json InSequence(Json node)
{
    Json sequence;
    sequence.Set("sequence", Json::Array()).Add(std::move(node));
    sequence.Set("decorator", Json::Array());
    return sequence;
}

// Serves for one tree, as the decorators and their ids pile up in it.
class TreeExpander
{
public:
    TreeExpander(SourceFile& file, const YamlNode& document, const AiCatalogue& catalogue)
        : _source(file, document, catalogue)
    {
    }

    Json Expand(const YamlNode& rootSource)
    {
        // A root loses its flags and decorators when its tree is included in another, so it is given none.
        Json root = ExpandNode(rootSource);
        const auto isGiven = [&rootSource](std::string_view option) { return rootSource.Find(option) != nullptr; };
        // It counts that an option is written, whatever its value. A root with `repeat: 3` becomes
        // a bare sequence around the looping sequence around the node.
        if (std::ranges::any_of(NODE_OPTIONS, isGiven)) {
            root = InSequence(std::move(root));
        }

        Json tree = _source.Head();
        tree.Set("decorator", _decorators);
        tree.Set("root", std::move(root));
        return tree;
    }

private:
    // Flags and `with` decorators go on the node itself. `repeat` comes last and wraps the
    // finished node, so they end up inside the loop.
    Json ExpandNode(const YamlNode& source)
    {
        Json node = ExpandKind(source);
        for (const auto& [option, key] : FLAGS) {
            if (SourceFile::ReadMember(source, option, false)) {
                node.Set(key, 1);
            }
        }
        node.Set("decorator", Json::Array());
        for (const YamlNode& decorator : OneOrMany(source.Find("with"))) {
            AddDecorator(node, ExpandDecorator(decorator));
        }
        const YamlNode* count = source.Find("repeat");
        return count ? Repeat(std::move(node), *count) : node;
    }

    Json ExpandKind(const YamlNode& source)
    {
        const YamlNode* kind = source.IsScalar() ? nullptr : BehaviourSource::FindCall(source, NODE_OPTIONS);
        // Whatever is neither a sub-tree nor a composite is taken for an action, and so is a node
        // without a call, which ExpandCall then refuses.
        if (!kind || (kind->key != SUB_TREE && !Contains(COMPOSITES, kind->key))) {
            return _source.ExpandCall(source, NODE_OPTIONS, _source.catalogue.actions, "action", "action");
        }
        // FindCall passes over `out`, so without this test it would be dropped in silence.
        if (const YamlNode* output = source.Find("out")) {
            output->Fail("Only an action has outputs");
        }
        Json node;
        node.Set(kind->key, kind->key == SUB_TREE ? ExpandSubTree(*kind) : ExpandChildren(*kind));
        return node;
    }

    Json ExpandChildren(const YamlNode& composite)
    {
        // A single child needs no list: in `not: Path/Of/Action` the member itself is read as the
        // child.
        const std::span<const YamlNode> sources = OneOrMany(&composite);
        if (sources.empty() || (composite.key == "not" && sources.size() > 1)) {
            composite.Fail(fmt::format("'{}' cannot have {} children", composite.key, sources.size()));
        }
        Json children = Json::Array();
        for (const YamlNode& child : sources) {
            // A child that fails is reported and left out, and its siblings are still expanded.
            _source.Try([&] { children.Add(ExpandNode(child)); });
        }
        return children;
    }

    // Follows the inclusions through other files to find a cycle: if the tree `A` includes `B` and
    // `B` includes `A`, the set becomes {B, A} and the path fails.
    Json ExpandSubTree(const YamlNode& path)
    {
        if (!_source.file.Exists(path.Text() + TREE_SUFFIX)) {
            path.Fail(fmt::format("There is no tree at '{}'", path.text));
        }
        OrderedSet<std::string> included;
        GatherSubTrees(path, included);
        if (included.Contains(_source.file.Stem())) {
            path.Fail(fmt::format("The tree includes itself through '{}'", path.text));
        }
        return path.text;
    }

    void GatherSubTrees(const YamlNode& node, OrderedSet<std::string>& paths)
    {
        // Add is false for a path that was seen before, which ends the recursion when other trees
        // include each other. A missing file is passed over here.
        if (node.key == SUB_TREE && paths.Add(node.text) && _source.file.Exists(node.text + TREE_SUFFIX)) {
            GatherSubTrees(_source.file.Yaml(node.text + TREE_SUFFIX), paths);
        }
        for (const YamlNode& child : node.children) {
            GatherSubTrees(child, paths);
        }
    }

    Json ExpandDecorator(const YamlNode& source) const
    {
        Json decorator = _source.ExpandCall(source, {"result"}, _source.catalogue.decorators, "decorator", "name");
        // The loop is refused even if the catalogue lists it, so that Repeat stays the one place
        // that makes it.
        if (decorator.At("name").AsText() == LOOP_DECORATOR) {
            source.Fail("A loop is written as 'repeat: count'");
        }
        // Here the key holds the number of a BehaviourState, unlike a node's flag, which is 1.
        // Without a `result` it is SUCCESS.
        decorator.Set("interupt", static_cast<int>(SourceFile::ReadMember(source, "result", BehaviourState::SUCCESS)));
        return decorator;
    }

    /// The loop goes on a sequence of its own, because only a composite heeds it.
    Json Repeat(Json node, const YamlNode& count)
    {
        const int runs = SourceFile::Read<int>(count);
        if (runs < 1) {
            count.Fail("A node must run at least once");
        }
        // The first run is not an extra one: `repeat: 3` gives 2, and `repeat: 1` gives 0 but
        // still wraps the node.
        const Json extraRuns = SymbolValue{SymbolType::INT, runs - 1}.ToSymbol("extraRuns", SymbolSource::NODE);
        Json loop;
        loop.Set("name", LOOP_DECORATOR);
        // The same symbol stands in both lists, just as ExpandCall does it for a literal.
        loop.Set("parameters", Json::Array()).Add(extraRuns);
        loop.Set("symbols", Json::Array()).Add(extraRuns);

        Json sequence = InSequence(std::move(node));
        AddDecorator(sequence, std::move(loop));
        return sequence;
    }

    // The id is the place in _decorators, so it must be taken before the decorator is added.
    // Children are expanded before their parent's decorators, so theirs have the lower ids. A lone
    // action with two decorators and a `repeat` gets 0 and 1, and its loop 2.
    void AddDecorator(Json& node, Json decorator)
    {
        node.At("decorator").Add(decorator.Set("id", Count(_decorators)));
        _decorators.push_back(std::move(decorator));
    }

    BehaviourSource _source;
    Json::Array _decorators;
};

} // namespace

Json ExpandTree(SourceFile& file, const AiCatalogue& catalogue)
{
    // The expander refers to this document, which therefore has to outlive it.
    const YamlNode document = file.Yaml();
    document.AllowOnly({"name", "tags", "symbols", "blackboard", "shared", "global", "root"});
    return TreeExpander(file, document, catalogue).Expand(document.At("root"));
}

} // namespace ContentTool
