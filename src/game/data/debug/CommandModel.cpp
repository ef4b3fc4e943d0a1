/*
 * Builds battle commands step by step. NewCommand picks a configuration, each AddParameter fills
 * the awaited slot, and AdvanceParameterIndex moves on or queues the finished command.
 */
#include "game/data/debug/CommandModel.h"

namespace Halberd {

bool CommandModel::NewCommand(int id)
{
    const Ref<CommandConfig>* config = idToConfigs.Find(id);
    if (!config) {
        return false;
    }
    currentConfig = *config;
    currentCommand = New<Debug::Command>(currentConfig);
    // A command left half built is dropped; the new one starts at its first parameter.
    currentParameterIndex = -1;
    AdvanceParameterIndex();
    return true;
}

bool CommandModel::AddParameter(Ref<AbstractCommandParameter> parameter)
{
    // The index must be checked too, since currentCommand still points to the last command after
    // it was queued.
    if (!parameter || !currentCommand || currentParameterIndex < 0) {
        return false;
    }
    currentCommand->parameters.at(static_cast<size_t>(currentParameterIndex)) = std::move(parameter);
    AdvanceParameterIndex();
    return true;
}

// With two parameters the index goes 0, 1 and then -1 as the command is queued. With none, the
// command is queued at once by NewCommand.
void CommandModel::AdvanceParameterIndex()
{
    ++currentParameterIndex;
    if (currentParameterIndex >= static_cast<int>(currentCommand->parameters.size())) {
        commands.push_back(currentCommand);
        currentParameterIndex = -1;
    }
    currentParameterIndexChanged.Execute(currentParameterIndex);
    if (currentParameterIndex == -1) {
        selectNewCommands.Execute();
    }
}

void CommandModel::Clear()
{
    commands.clear();
    currentCommand = nullptr;
    currentConfig = nullptr;
    currentParameterIndex = -1;
    // Listeners hear that nothing is awaited, but selectNewCommands stays silent. The configured
    // commands are kept.
    currentParameterIndexChanged.Execute(-1);
}

} // namespace Halberd
