/*
 * Sets up and runs a content build from command line options. The options are bound first, the
 * command line is parsed by the caller, and the run then registers the compilers and builds with
 * what was parsed.
 */
#include "content-tool/game/GameContentBuild.h"

#include "base/object/Global.h"
#include "content-tool/EngineCompilers.h"
#include "content-tool/ai/AiCompilers.h"
#include "content-tool/ai/navmesh/NavmeshCompiler.h"
#include "content-tool/game/GameCompilers.h"
#include "content-tool/pipeline/Compilers.h"
#include "platform/MediaReaders.h"
#include "platform/window/GameWindow.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace ContentTool {

// CLI11 writes into these members while it parses, so this object must outlive the parsing.
void GameContentBuild::AddOptions(CLI::App& commandLine)
{
    commandLine.add_option("roots", options.roots, "Source folders; an earlier one hides a later one")
        ->check(CLI::ExistingDirectory)
        ->required();
    commandLine.add_option("--output", options.outputFolder, "Where the compiled content goes")->required();
    commandLine.add_option("--code", options.code, "Files whose change has everything compiled again")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--navmesh-pictures", _navmeshPictures, "Where to draw the steps of each navigation mesh");
}

int GameContentBuild::Run(std::shared_ptr<const AiCatalogue> aiCatalogue)
{
    // The device and the media readers are ready before the build starts, as compilers may use
    // them while it runs.
    OpenOffscreenDevice();
    InstallMediaReaders();
    RegisterEngineCompilers(Global<Compilers>());
    RegisterAiCompilers(Global<Compilers>(), std::move(aiCatalogue));
    // The folder for pictures is handed over here, so parsing must be finished by now; it is empty
    // when the option was not given.
    Global<Compilers>().Add<NavmeshCompiler>(".navmesh.yaml", _navmeshPictures);
    RegisterGameCompilers(Global<Compilers>());

    const BuildResult result = BuildContent(options);
    for (const std::string& error : result.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace ContentTool
