#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// For files that the game reads as they are.
class CopyCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override { source.WriteAt(source.Path(), source.Bytes()); }
};

/// For files that give no asset of their own, but are read by other sources or by people.
class NoOutputCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override {}
};

} // namespace ContentTool
