/*
 * Turns the declarations and calls of a YAML source into the Json that a compiled file holds. The
 * constructor fills one symbol table from the document, and every later call looks its names up
 * there, so a symbol has to be provided before a call that uses it is expanded. Mistakes are
 * thrown at the node where they stand. Try turns them into reports, but the constructor does not
 * go through it, so a bad declaration ends the whole expansion.
 */
#include "content-tool/ai/BehaviourSource.h"

#include "base/containers/Lists.h"
#include "content-tool/ai/KnownNames.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

constexpr std::string_view OUT = "out";

// All sections share one table, so a name that stands in two of them fails in the one that comes
// later in this order.
constexpr std::pair<std::string_view, SymbolSource> SECTIONS[] = {
    {"symbols", SymbolSource::BEHAVIOUR},
    {"blackboard", SymbolSource::BLACKBOARD},
    {"shared", SymbolSource::SHARED},
    {"global", SymbolSource::GLOBAL},
};

} // namespace

// The span points into the node, which must outlive it. A single node keeps its key, and its
// children stay unseen here.
std::span<const YamlNode> OneOrMany(const YamlNode* node)
{
    if (!node || node->IsNull()) {
        return {};
    }
    return node->IsList() ? std::span(node->children) : std::span(node, 1);
}

BehaviourSource::BehaviourSource(SourceFile& sourceFile, const YamlNode& document, const AiCatalogue& aiCatalogue)
    : file(sourceFile), catalogue(aiCatalogue), _document(document)
{
    // Comes before the sections, so that a source which declares the same name fails as a
    // duplicate.
    Provide(Quillon::Symbol::ME, "agent");
    for (const auto& [section, source] : SECTIONS) {
        for (const YamlNode& declaration : document.MembersOf(section)) {
            Declare(declaration, source);
        }
    }
}

Json BehaviourSource::Head() const
{
    Json head;
    head.Set("name", SourceFile::ReadMember(_document, "name", file.Stem()));
    for (const YamlNode& tag : OneOrMany(_document.Find("tags"))) {
        // Adds the list with the first tag and leaves it alone afterwards. Without tags the head
        // has no such member.
        head.AsObject().TryAdd("tags", Json::Array());
        head.At("tags").Add(tag.Text());
    }
    head.Set("symbols", _initialised);
    return head;
}

// A symbol that is already known stays as it is, so a declaration wins over what is provided after
// construction. The type name must be one that OfType knows, or value() throws. Nothing provided
// enters the head's "symbols".
void BehaviourSource::Provide(std::string name, std::string_view typeName)
{
    _symbols.TryAdd(name, SymbolValue::OfType(typeName, catalogue).value().ToSymbol(name, SymbolSource::BEHAVIOUR));
}

// A misspelt option counts as a call here. It fails beside the real call, or later as an unknown
// piece if it stands alone.
const YamlNode* BehaviourSource::FindCall(const YamlNode& map, Options options)
{
    const YamlNode* call = nullptr;
    for (const YamlNode& member : map.Members()) {
        if (member.key == OUT || std::ranges::count(options, member.key) > 0) {
            continue;
        }
        if (call) {
            member.Fail(fmt::format("'{}' cannot stand beside '{}'", member.key, call->key));
        }
        call = &member;
    }
    return call;
}

// A scalar is a bare path and has no parameters. In a map the call's key is the path and its value
// the parameters: `Path: [1, target]` gives two parameters, the new symbol value0 and the declared
// symbol target.
Json BehaviourSource::ExpandCall(const YamlNode& node, Options options, const std::vector<std::string>& knownPaths,
                                 std::string_view kind, std::string pathKey) const
{
    const YamlNode* member = node.IsScalar() ? nullptr : FindCall(node, options);
    if (!node.IsScalar() && !member) {
        node.Fail(fmt::format("No {} is named here", kind));
    }
    const std::string& path = member ? member->key : node.text;
    if (!Contains(knownPaths, path)) {
        (member ? *member : node).Fail(DescribeUnknown(kind, path, knownPaths));
    }

    Json call;
    call.Set(std::move(pathKey), path);
    // The lists are there even when they stay empty, and the loops below add to them.
    for (const char* list : {"parameters", "outputs", "symbols"}) {
        call.Set(list, Json::Array());
    }
    for (const YamlNode& parameter : OneOrMany(member)) {
        call.At("parameters").Add(ExpandParameter(parameter, call.At("symbols")));
    }
    // Outputs go straight to Refer, because a literal cannot receive anything.
    for (const YamlNode& output : OneOrMany(node.Find(OUT))) {
        call.At("outputs").Add(Refer(output));
    }
    return call;
}

// What `expand` did before it threw is kept. Exceptions of other types pass through.
void BehaviourSource::Try(FunctionRef<void()> expand) const
{
    try {
        expand();
    } catch (const ContentError& error) {
        file.Report(error);
    }
}

// Tries the text as a value first and as a type second: `3` gives an int that starts at 3, `float`
// a float without a start value of its own.
void BehaviourSource::Declare(const YamlNode& declaration, SymbolSource source)
{
    const std::optional<SymbolValue> given = SymbolValue::Read(declaration, catalogue);
    const std::optional<SymbolValue> value = given ? given : SymbolValue::OfType(declaration.text, catalogue);
    if (!value) {
        declaration.Fail(fmt::format("'{}' is neither a value nor a type. A text needs quotes", declaration.text));
    }
    const Json symbol = value->ToSymbol(declaration.key, source);
    if (!_symbols.TryAdd(declaration.key, symbol)) {
        declaration.Fail(fmt::format("The symbol '{}' is declared already", declaration.key));
    }
    // An agent set is listed although it can have no written value. Other symbols declared by type
    // alone can be referred to, but are left out of the head.
    if (given || value->type == SymbolType::AGENT_SET) {
        _initialised.push_back(symbol);
    }
}

/// A value that is written in place becomes one of the piece's own symbols.
Json BehaviourSource::ExpandParameter(const YamlNode& parameter, Json& ownSymbols) const
{
    const std::optional<SymbolValue> value = SymbolValue::Read(parameter, catalogue);
    if (!value) {
        return Refer(parameter);
    }
    // Counts the literals and not the references, so `[1, target, 2]` makes value0 and value1.
    const std::string name = fmt::format("value{}", ownSymbols.AsArray().size());
    return ownSymbols.Add(value->ToSymbol(name, SymbolSource::NODE));
}

/// Every use spells the symbol out, which is the one form that nodes, flavours and transitions all take.
Json BehaviourSource::Refer(const YamlNode& name) const
{
    // A null inside a list becomes a nameless symbol and keeps its place, so that the parameters
    // after it do not shift.
    if (name.IsNull()) {
        return SymbolValue().ToSymbol("", SymbolSource::NONE);
    }
    RequireKnown(name, "symbol", name.Text(), _symbols.Keys());
    return _symbols.At(name.text);
}

} // namespace ContentTool
