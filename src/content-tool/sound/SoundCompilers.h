#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// A SoundRecipe to an AudioClip.
class SoundCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

/// Events with their recipes to the bytes of a SoundBank, which the game loads as a TextAsset.
class SoundBankCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

} // namespace ContentTool
