#include "content-tool/ai/AiCompilers.h"

#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/ai/ArchetypeSource.h"
#include "content-tool/ai/BehaviourSource.h"
#include "content-tool/ai/MachineSource.h"
#include "content-tool/ai/TreeSource.h"
#include "content-tool/pipeline/Compilers.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

using Expand = Json (*)(SourceFile&, const AiCatalogue&);

class BehaviourCompiler final : public Compiler
{
public:
    /// Without a catalogue, the registries are read afresh at each compile, as a test registers its own nodes.
    BehaviourCompiler(Expand expand, std::shared_ptr<const AiCatalogue> catalogue)
        : _expand(expand), _catalogue(std::move(catalogue))
    {
    }

    void Compile(SourceFile& source) const override
    {
        for (const char* suffix : {TREE_SUFFIX, MACHINE_SUFFIX, ARCHETYPE_SUFFIX}) {
            if (const std::string path = source.Stem() + suffix; path != source.Path() && source.Exists(path)) {
                throw ContentError(source.Location(), fmt::format("'{}' has the same name", path));
            }
        }
        const Json expanded = _catalogue ? _expand(source, *_catalogue) : _expand(source, AiCatalogue::OfRegistries());
        source.Write("json", expanded.ToText());
    }

    /// An edit of the game compiles nothing again, yet it may drop a node or renumber an enumeration.
    void Check(SourceFile& source) const override { Compile(source); }

private:
    Expand _expand;
    std::shared_ptr<const AiCatalogue> _catalogue;
};

} // namespace

void RegisterAiCompilers(Compilers& compilers)
{
    RegisterAiCompilers(compilers, nullptr);
}

void RegisterAiCompilers(Compilers& compilers, std::shared_ptr<const AiCatalogue> catalogue)
{
    compilers.Add<BehaviourCompiler>(TREE_SUFFIX, &ExpandTree, catalogue);
    compilers.Add<BehaviourCompiler>(MACHINE_SUFFIX, &ExpandMachine, catalogue);
    compilers.Add<BehaviourCompiler>(ARCHETYPE_SUFFIX, &ExpandArchetype, catalogue);
}

} // namespace ContentTool
