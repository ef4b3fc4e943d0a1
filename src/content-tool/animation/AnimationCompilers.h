#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Compiles a file of named clips, each of which is then found as "File#Name".
class ClipsCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;
};

class AnimatorCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
    void Check(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;
};

} // namespace ContentTool
