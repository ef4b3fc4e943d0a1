/*
 * Loads the battle command configurations from a JSON asset into the command model, and runs the
 * queued commands through processors found by type name. The set-up happens when the tessel is
 * ready, and ProcessCommands relies on the model and the processor table filled there. The queue
 * lives in the model, so this service holds no command between two runs.
 */
#include "game/battle/services/commands/CommandService.h"

#include "base/json/Json.h"
#include "base/log/Console.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/battle/debug/CommandProcessors.h"
#include "game/data/debug/CommandModel.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Builds one table entry. Its processor serves each command that names this type, so state kept in
// a processor outlives a single command.
template <class Processor>
OrderedMap<std::string, Ref<ICommandProcessor>>::ListEntry Entry(std::string_view typeName)
{
    return {std::string(typeName), New<Processor>()};
}

} // namespace

void CommandService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void CommandService::OnCustomTesselReady()
{
    _commandModel = GetTesselModel<CommandModel>(this);
    InitialiseCommandData();
    LoadProcessorsDictionary();
}

void CommandService::InitialiseCommandData()
{
    const Ref<TextAsset> text = Resources::Load<TextAsset>(COMMANDS_PATH);
    if (text) {
        const auto collection = ConvertingReader().Read<CommandCollection>(Json::Parse(text->Text()));
        for (const Ref<CommandConfig>& config : collection.commands) {
            if (!_commandModel->idToConfigs.TryAdd(config->id, config)) {
                LiveLogger::LogError(fmt::format("The battle command {} repeats the id {}; the first one is kept",
                                                 config->name, config->id));
            }
        }
    } else {
        LiveLogger::LogError(std::string("The battle commands are missing: ") + COMMANDS_PATH);
    }
    // The panels wait for the model, also when it has no command to offer.
    _commandModel->SetState(Tessel::ModelState::READY);
}

void CommandService::LoadProcessorsDictionary()
{
    // The keys are looked up with the configuration's commandTypeName as whole strings, so they
    // must match the JSON text exactly. A new processor cannot be reached until it has an entry
    // here.
    _processorsByTypeName = {
        Entry<AddStatusCommandProcessor>("Halberd.Type.AddStatusCommandProcessor"),
        Entry<RemoveStatusCommandProcessor>("Halberd.Type.RemoveStatusCommandProcessor"),
        Entry<KillAgentCommandProcessor>("Halberd.Type.KillAgentCommandProcessor"),
        Entry<ForceTargetCommandProcessor>("Halberd.Type.ForceTargetCommandProcessor"),
        Entry<BuffCommandProcessor>("Halberd.Type.BuffCommandProcessor"),
        Entry<DebuffCommandProcessor>("Halberd.Type.DebuffCommandProcessor"),
        Entry<ActiveAbilityCommandProcessor>("Halberd.Type.ActiveAbilityCommandProcessor"),
    };
}

void CommandService::ProcessCommands()
{
    bool lastSucceeded = true;
    while (lastSucceeded && !_commandModel->commands.empty()) {
        const Ref<Debug::Command> command = _commandModel->commands.front();
        // Removed before it runs, so that a command that throws or is refused cannot block the
        // queue at the next call. The local Ref keeps the command alive once it has left the
        // queue.
        _commandModel->commands.pop_front();
        const CommandConfig& config = *command->config;
        const Ref<ICommandProcessor>* processor = _processorsByTypeName.Find(config.commandTypeName);
        if (!processor) {
            LiveLogger::LogError("Command processor for " + config.name + " does not exist");
            LiveLogger::LogError(fmt::format("No processor is registered as {}", config.commandTypeName));
            continue;
        }
        try {
            // With A, B and C queued and B returning false, A and B are gone and C stays at the
            // front for the next call.
            lastSucceeded = (*processor)->Process(*command);
        } catch (const std::exception& exception) {
            // The throw skipped the assignment and the loop is entered only with lastSucceeded
            // true, so it is still true and the next command runs.
            LiveLogger::LogError(Console::Describe(exception));
        }
    }
}

} // namespace Halberd
