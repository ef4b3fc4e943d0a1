#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class CommandModel;
class ICommandProcessor;

/// Runs the QA tool's battle commands: it loads the commands that the panel offers, and when the tester applies, hands
/// each queued command to the processor that its configuration names.
class CommandService final : public VantorComplientService
{
    DECLARE_TYPE(CommandService, VantorComplientService);

public:
    static constexpr char COMMANDS_PATH[] = "JSON/Config/Commands";

    /// First queued, first run. A command without a processor, or whose processor throws, is dropped and the next
    /// runs; one that its processor refuses is dropped and stops the run, leaving the others for the next apply.
    void ProcessCommands();

private:
    void Start() override;
    void OnCustomTesselReady() override;

    void InitialiseCommandData();
    void LoadProcessorsDictionary();

    Handle<CommandModel> _commandModel;
    OrderedMap<std::string, Ref<ICommandProcessor>> _processorsByTypeName;
};

} // namespace Halberd
