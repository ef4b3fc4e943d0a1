#pragma once

#include "base/object/FunctionRef.h"
#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/ai/SymbolValues.h"
#include "content-tool/pipeline/SourceFile.h"

#include <span>

namespace ContentTool {

constexpr const char* TREE_SUFFIX = ".tree.yaml";
constexpr const char* MACHINE_SUFFIX = ".machine.yaml";
constexpr const char* ARCHETYPE_SUFFIX = ".archetype.yaml";

/// The items of a list. Anything else counts as a list of one, and nothing as none.
std::span<const YamlNode> OneOrMany(const YamlNode* node);

/// What the sources of trees, state machines and archetypes have in common: their symbols, and their calls on the
/// pieces of the catalogue, which are written `Path/Of/Piece: [parameters]` or as the path alone.
class BehaviourSource
{
public:
    using Options = std::initializer_list<std::string_view>;

    SourceFile& file;
    const AiCatalogue& catalogue;

    /// Reads the declarations of `document`, which must outlive this, as do the file and the catalogue.
    BehaviourSource(SourceFile& sourceFile, const YamlNode& document, const AiCatalogue& aiCatalogue);

    /// The "name", "tags" and "symbols" that the compiled file begins with.
    Json Head() const;

    /// Makes a symbol known that the running agent is given without any declaration.
    void Provide(std::string name, std::string_view typeName);

    /// The member of the map that is none of the options nor `out`, and so must be the call. Null if there is none.
    static const YamlNode* FindCall(const YamlNode& map, Options options);

    /// The piece's path under `pathKey`, with its "parameters", "outputs" and "symbols". The path must be one of
    /// `knownPaths`; `kind` is for messages.
    Json ExpandCall(const YamlNode& node, Options options, const std::vector<std::string>& knownPaths,
                    std::string_view kind, std::string pathKey) const;

    /// Reports what `expand` throws and goes on, so that one build shows every mistake.
    void Try(FunctionRef<void()> expand) const;

private:
    void Declare(const YamlNode& declaration, SymbolSource source);
    Json ExpandParameter(const YamlNode& parameter, Json& ownSymbols) const;
    Json Refer(const YamlNode& name) const;

    const YamlNode& _document;
    OrderedMap<std::string, Json> _symbols;
    /// Those that start with a value.
    Json::Array _initialised;
};

} // namespace ContentTool
