/*
 * Declares the compilers for scenes and templates, each of which can write its source's stored
 * form or check it against component classes.
 */
#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

class SceneCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;
};

class TemplateCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;
};

} // namespace ContentTool
