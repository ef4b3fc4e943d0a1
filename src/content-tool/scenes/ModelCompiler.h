#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Compiles a template whose objects have shapes into that template and its meshes.
class ModelCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;
};

} // namespace ContentTool
