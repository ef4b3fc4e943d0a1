#include "ai/nodes/state-machines/FSMLibrary.h"
#include "ai/nodes/trees/BTLibrary.h"
#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/EngineCompilers.h"
#include "content-tool/ai/AiCompilers.h"
#include "content-tool/ai/navmesh/NavmeshCompiler.h"
#include "content-tool/game/GameCompilers.h"
#include "content-tool/pipeline/Compilers.h"
#include "content-tool/pipeline/ContentBuild.h"
#include "engine/loop/Runtime.h"
#include "game/app/GameTypes.h"
#include "game/battle/nodes/BattleBTLoader.h"
#include "game/battle/nodes/CombatBTLoader.h"
#include "game/battle/registry/ProtoFSMLibrary.h"
#include "game/battle/registry/ProtoSymbolLibrary.h"
#include "game/battle/registry/ProtoWatcherLibrary.h"
#include "game/data/symbols/EnumSymbols.h"
#include "platform/MediaReaders.h"
#include "platform/window/GameWindow.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace ContentTool;

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded, which the pictures of the video compiler bring in. Once it is unloaded, what its
// globals still point to counts as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace {

/// AI sources may name only what these hold.
void LoadAiCatalogues()
{
    Quillon::BTLibrary().Load();
    Halberd::CombatBTLoader().Load();
    Halberd::BattleBTLoader().Load();
    Halberd::ProtoWatcherLibrary().Load();
    Quillon::FSMLibrary().Load();
    Halberd::ProtoFSMLibrary().Load();
    Halberd::ProtoSymbolLibrary().Load();
}

int Build(const BuildOptions& options, const std::filesystem::path& navmeshPictures)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    OpenOffscreenDevice();
    InstallMediaReaders();
    Halberd::RegisterGameTypes(Global<TypeRegistry>());
    LoadAiCatalogues();
    RegisterEngineCompilers(Global<Compilers>());
    RegisterAiCompilers(Global<Compilers>());
    Global<Compilers>().Add<NavmeshCompiler>(".navmesh.yaml", navmeshPictures);
    RegisterGameCompilers(Global<Compilers>());

    const BuildResult result = BuildContent(options);
    for (const std::string& error : result.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    BuildOptions options;
    std::filesystem::path navmeshPictures;
    CLI::App commandLine("Compiles, checks and packs Halberd's content.");
    commandLine.add_option("roots", options.roots, "Source folders; an earlier one hides a later one")->required();
    commandLine.add_option("--output", options.outputFolder, "Where the compiled content goes")->required();
    commandLine.add_option("--code", options.code, "Files whose change has everything compiled again");
    commandLine.add_option("--navmesh-pictures", navmeshPictures, "Where to draw the steps of each navigation mesh");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Build(options, navmeshPictures);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "error: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
