#pragma once

#include "engine/scene/Component.h"

namespace Quillon {

class Agent;

/// Collects each agent's animation events, with the call stacks that led to them, for a developer to read later.
namespace DebugStackByAgent {

void LogAnimation(const Agent& agent, std::string_view animationName, std::string_view message);

/// Writes two files for each agent, ID.log and IDStack.log, and forgets their lines.
void Print(std::string_view folder = "Log/StackByAgent");

/// The current call stack, or the given one, without its noise.
std::string CleanStack();
std::string CleanStack(std::string_view stack);

/// Fit for a file name.
std::string CleanName(std::string name);
std::string CleanAgentName(const Agent& agent);

} // namespace DebugStackByAgent

/// Prints the DebugStackByAgent when the P key goes down.
class DebugStackByAgentComponent final : public Component
{
    DECLARE_TYPE(DebugStackByAgentComponent, Component);

public:
    /// Made, on an object of its own, when the scene has none.
    static DebugStackByAgentComponent& Instance();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Quillon
