#include "content-tool/ai/AiCatalogue.h"
#include "engine/loop/Runtime.h"
#include "game/battle/registry/BehaviourInitializer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace ContentTool;
using namespace Engine;

// Writes down for the content tool what AI sources may name: the pieces that the AI framework and the game's battle
// publish. It links the game up to its features, and none of its screens or of what puts it together, so that the
// content, which every test reads, waits for this link alone and not for that of the whole game.
int main(int argc, char** argv)
{
    std::filesystem::path file;
    CLI::App commandLine("Writes down what Halberd's AI sources may name.");
    commandLine.add_option("file", file, "Left alone when it would not change")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Runtime runtime(std::make_unique<VirtualClock>());
        Halberd::BehaviourInitializer::OnRuntimeMethodLoad();
        AiCatalogue::OfRegistries().Save(file);
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "error: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
