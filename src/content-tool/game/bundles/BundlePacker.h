#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

constexpr const char* BUNDLES_PATH = "bundles.yaml";

/// Splits the compiled content into the built-in assets and the bundles, and writes them where PackedContent says.
class BundlePacker final : public Compiler
{
public:
    /// The declaration gives no asset, and means nothing until all else is compiled.
    void Compile(SourceFile& source) const override {}

    /// What is built in is loaded with all it refers to, which takes the classes of the assets.
    void CheckClasses(SourceFile& source) const override;
    void Pack(SourceFile& source) const override;
};

} // namespace ContentTool
