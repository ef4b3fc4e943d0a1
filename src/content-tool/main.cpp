#include "ai/AiTypes.h"
#include "base/containers/LargeBlocks.h"
#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/game/GameContentBuild.h"
#include "engine/loop/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace ContentTool;
using namespace Engine;

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded, which the pictures of the video compiler bring in. Once it is unloaded, what its
// globals still point to counts as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

// The tool links the game's records and client, and none of its rules or screens, so that an edit of those neither
// links it again nor compiles the content again. What is checked against every class of the game is left to
// halberd-content-check, which reads the same output.
int main(int argc, char** argv)
{
    // Its scenes' navigation meshes are baked one after another.
    KeepFreedHeap();
    GameContentBuild build;
    std::filesystem::path aiCatalogue;
    CLI::App commandLine("Compiles, checks and packs Halberd's content.");
    build.AddOptions(commandLine);
    commandLine.add_option("--ai-catalogue", aiCatalogue, "What AI sources may name, as halberd-ai-catalogue wrote it")
        ->check(CLI::ExistingFile)
        ->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Runtime runtime(std::make_unique<VirtualClock>());
        // The navigation meshes are baked from the AI's own components.
        Quillon::RegisterAiTypes(Global<TypeRegistry>());
        build.options.checksClasses = false;
        return build.Run(std::make_shared<AiCatalogue>(AiCatalogue::Load(aiCatalogue)));
    } catch (const std::exception& exception) {
        fmt::print(stderr, "error: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
