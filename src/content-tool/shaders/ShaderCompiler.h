#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Puts a shader's includes in place, and checks its pragmas. With a graphics device it checks the GLSL too.
class ShaderCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

} // namespace ContentTool
