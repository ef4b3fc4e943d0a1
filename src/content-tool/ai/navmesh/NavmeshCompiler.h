#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Bakes the navigation mesh of the scene that the source names, with that scene's NavigationMeshGeneratorController.
/// "Yard.navmesh.yaml" gives the text assets "Yard_header" and "Yard_data".
class NavmeshCompiler final : public Compiler
{
public:
    /// With a folder, a picture of each step is written there too, also when the bake fails.
    explicit NavmeshCompiler(std::filesystem::path pictureFolder = {}) : _pictureFolder(std::move(pictureFolder)) {}

    bool IsDerived() const override { return true; }
    void Compile(SourceFile& source) const override;

private:
    std::filesystem::path _pictureFolder;
};

} // namespace ContentTool
