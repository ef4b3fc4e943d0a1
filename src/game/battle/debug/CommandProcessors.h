#pragma once

#include "base/types/Type.h"

namespace Halberd {

namespace Debug {
class Command;
}

/// Carries out one kind of battle command on the agents that the tester picked. False, with nothing done, when the
/// command's parameters are not of the kinds and the number that the processor reads.
class ICommandProcessor : public Object
{
    DECLARE_TYPE(ICommandProcessor, Object);

public:
    virtual bool Process(const Debug::Command& command) = 0;
};

// Each processor acts on the picked agents that are still in the scene and have the module it needs, and skips the
// others. Enumeration values are picked by their position among the values, in ascending order.

/// Agents; statuses; duration. Each agent gives itself each status.
class AddStatusCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(AddStatusCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Agents; statuses.
class RemoveStatusCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(RemoveStatusCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Agents. Their weapons stop, and soldiers take a blow that no health survives.
class KillAgentCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(KillAgentCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Attackers; target, of which the first is taken.
class ForceTargetCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(ForceTargetCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Buff id; agents; stat; flat value; percent value; duration. The buff cannot be removed by the battle.
class BuffCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(BuffCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Buff id; agents.
class DebuffCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(DebuffCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

/// Agents. Their active ability, if it cools down, is ready to be channelled at once.
class ActiveAbilityCommandProcessor final : public ICommandProcessor
{
    DECLARE_TYPE(ActiveAbilityCommandProcessor, ICommandProcessor);

public:
    bool Process(const Debug::Command& command) override;
};

} // namespace Halberd
