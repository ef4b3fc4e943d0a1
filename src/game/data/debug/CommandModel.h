#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/debug/BattleDebugCommand.h"
#include "game/data/debug/CommandConfig.h"

#include <deque>

namespace Halberd {

/// The battle commands of the QA tool's panel: the configured ones, the one being built, and those ready to run,
/// first queued first.
class CommandModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(CommandModel, AbstractStateModel);

public:
    /// False for an unknown id. Otherwise the command starts, and waits for its first parameter.
    bool NewCommand(int id);

    /// False for none. Otherwise it fills the awaited parameter, and the next is awaited.
    bool AddParameter(Ref<AbstractCommandParameter> parameter);

    /// Forgets the queue and the command being built.
    void Clear();

    OrderedMap<int, Ref<CommandConfig>> idToConfigs;
    std::deque<Ref<Debug::Command>> commands;
    Ref<CommandConfig> currentConfig;

    /// -1 when no parameter is awaited.
    int currentParameterIndex = -1;
    Signal<int> currentParameterIndexChanged;

    /// A command has joined the queue, or the panel may choose another.
    Signal<> selectNewCommands;

    /// The open panel holds one pause of the battle, and releases only that one.
    bool isPanelPausing = false;
    Ref<Debug::Command> currentCommand;

private:
    /// After the last parameter, the command joins the queue.
    void AdvanceParameterIndex();
};

} // namespace Halberd
