#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Puts a shader's includes in place, and checks its pragmas. The GLSL itself is left to the graphics device.
class ShaderCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

} // namespace ContentTool
