#include "content-tool/ai/AiCompilers.h"

#include "content-tool/ai/ArchetypeSource.h"
#include "content-tool/ai/BehaviourSource.h"
#include "content-tool/ai/MachineSource.h"
#include "content-tool/ai/TreeSource.h"
#include "content-tool/pipeline/Compilers.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

class BehaviourCompiler final : public Compiler
{
public:
    explicit BehaviourCompiler(Json (*expand)(SourceFile&)) : _expand(expand) {}

    void Compile(SourceFile& source) const override
    {
        for (const char* suffix : {TREE_SUFFIX, MACHINE_SUFFIX, ARCHETYPE_SUFFIX}) {
            if (const std::string path = source.Stem() + suffix; path != source.Path() && source.Exists(path)) {
                throw ContentError(source.Location(), fmt::format("'{}' has the same name", path));
            }
        }
        source.Write("json", _expand(source).ToText());
    }

    /// An edit of the game compiles nothing again, yet it may drop a node or renumber an enumeration.
    void Check(SourceFile& source) const override { Compile(source); }

private:
    Json (*_expand)(SourceFile&);
};

} // namespace

void RegisterAiCompilers(Compilers& compilers)
{
    compilers.Add<BehaviourCompiler>(TREE_SUFFIX, &ExpandTree);
    compilers.Add<BehaviourCompiler>(MACHINE_SUFFIX, &ExpandMachine);
    compilers.Add<BehaviourCompiler>(ARCHETYPE_SUFFIX, &ExpandArchetype);
}

} // namespace ContentTool
