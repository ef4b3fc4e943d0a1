#pragma once

#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/pipeline/ContentBuild.h"

#include <memory>

namespace CLI {
class App;
}

namespace ContentTool {

/// What the content tool and the check of the whole game share: every compiler that the game's content needs, and a
/// build whose errors are printed one a line.
class GameContentBuild
{
public:
    /// The source folders, --output, --code and --navmesh-pictures.
    void AddOptions(CLI::App& commandLine);

    /// Needs a Runtime; opens the offscreen device that some compilers draw with. Returns the exit status.
    int Run(std::shared_ptr<const AiCatalogue> aiCatalogue);

    BuildOptions options;

private:
    std::filesystem::path _navmeshPictures;
};

} // namespace ContentTool
