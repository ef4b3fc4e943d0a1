#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/game/DataFileChecks.h"
#include "content-tool/game/GameContentBuild.h"
#include "content-tool/game/SoundEventChecks.h"
#include "engine/loop/Runtime.h"
#include "game/app/GameTypes.h"
#include "game/app/setup/GameSetup.h"
#include "game/battle/registry/BehaviourInitializer.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/sheets/CampaignSheets.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/tutorial/TutorialNameCheck.h"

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

namespace {

/// The names of the tutorial file that lead nowhere, each at its cell.
std::vector<DataFileProblem> FindTutorialProblems(std::string_view tutorialFile,
                                                  const Halberd::TypeList& applicationStates)
{
    std::vector<DataFileProblem> problems;
    for (Halberd::TutorialNameProblem& problem :
         Halberd::FindTutorialNamesLeadingNowhere(tutorialFile, applicationStates)) {
        problems.push_back({.sheet = std::move(problem.sheet),
                            .row = problem.row,
                            .column = std::move(problem.column),
                            .reason = std::move(problem.reason)});
    }
    return problems;
}

/// The events that the tables and the code name, each of which a bank must hold.
void AddSoundEventChecks()
{
    namespace ConfigHelper = Halberd::ConfigHelper;
    SoundEventChecks& sounds = Global<SoundEventChecks>();
    sounds.bankFolder = fmt::format(Halberd::AudioConfigModel::BANK_PATH, "");
    sounds.bankFolder.pop_back();

    // The music table also names the mixer's parameters that follow the squad.
    const auto isMusic = [](const Json& row) {
        const auto id = static_cast<uint32_t>(row.At("Music_CRC").AsUInt64());
        return id != Halberd::ConstantsIdHelper::TOTAL_ALLY && id != Halberd::ConstantsIdHelper::POURCENT_WOMEN_ALLY;
    };
    sounds.AddColumns(ConfigHelper::CONSTANT_CONFIG_RESOURCES_PATH, {{"Constant_Music", "Path", isMusic}});
    sounds.AddColumns(ConfigHelper::ARENA_DATA_RESOURCES_PATH,
                      {{"Arena_Define", "Music", {}}, {"Cinematic_Define", "Music", {}}});
    sounds.AddColumns(ConfigHelper::CAMPAIGN_CONFIG_RESOURCES_PATH,
                      {{Halberd::CampaignHelper::CAMPAIGN_ROOT, "Intro_Sound", {}},
                       {Halberd::CampaignHelper::CAMPAIGN_ROOT, "Outro_Sound", {}},
                       {Halberd::CampaignHelper::CHAPTERS_ROOT, "Outro_Sound", {}}});

    for (const Halberd::GameSoundEvents::Named& named : Halberd::GameSoundEvents::All()) {
        sounds.AddNamed({named.path, {named.where.file_name(), static_cast<int>(named.where.line())}});
    }
}

/// Builds into the output of halberd-content with every class of the game known, which compiles nothing again there
/// and so writes nothing, and runs all the checks.
int CheckContent(GameContentBuild& build)
{
    Halberd::RegisterGameTypes(Global<TypeRegistry>());
    // AI sources may name only what these catalogues hold.
    Halberd::BehaviourInitializer::OnRuntimeMethodLoad();
    const Halberd::TypeList applicationStates = Halberd::GameSetup().States();
    Global<DataFileChecks>().Add(Halberd::ConfigHelper::TUTORIAL_CONFIG_RESOURCES_PATH,
                                 [applicationStates](std::string_view tutorialFile) {
                                     return FindTutorialProblems(tutorialFile, applicationStates);
                                 });
    AddSoundEventChecks();
    return build.Run(nullptr);
}

} // namespace

// The part of the content check that needs every class of the game, apart from the content tool, which links none of
// its rules or screens. What AI sources may name is written down by halberd-ai-catalogue, which links less of the game.
int main(int argc, char** argv)
{
    GameContentBuild build;
    CLI::App commandLine("Checks Halberd's compiled content against every class of the game.");
    CLI::App* checkCommand = commandLine.add_subcommand("check", "Checks the content that halberd-content compiled");
    build.AddOptions(*checkCommand);
    commandLine.require_subcommand(1);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Runtime runtime(std::make_unique<VirtualClock>());
        return CheckContent(build);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "error: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
