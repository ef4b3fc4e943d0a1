#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Paints an SVG drawing into a sprite sheet. The "data-" attributes of its root say how it is cut and used.
class SpriteCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

} // namespace ContentTool
