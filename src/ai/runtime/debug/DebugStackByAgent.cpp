/*
 * Gathers text logs of animation events per agent in memory and writes them to disk on demand.
 * LogAnimation appends each event to two tables keyed by agent id, one with the bare line and one
 * with the line and a cleaned call stack. Print writes both tables out and empties their texts.
 * The tables live in one global DebugStacks, which also holds the handle to the component that
 * prints on a key press.
 */
#include "ai/runtime/debug/DebugStackByAgent.h"

#include "ai/runtime/agents/Agent.h"
#include "base/files/Files.h"
#include "base/log/CallStack.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

struct DebugStacks
{
    AgentTable<std::string> animLogs;
    AgentTable<std::string> animLogsStackTrace;
    Handle<DebugStackByAgentComponent> component;
};

/// Nothing for a frame that is to be dropped.
std::optional<std::string> CleanFrame(std::string frame)
{
    constexpr size_t NONE = std::string::npos;
    if (frame.find(":line") != NONE) {
        return frame.substr(frame.rfind('\\') + 1);
    }
    if (frame.find("Signal.Signal") != NONE) {
        const size_t open = frame.find('[');
        const size_t close = frame.rfind(']');
        // Cuts from the first '[' to the last ']', brackets included. A frame without such a pair
        // stays whole.
        return open < close && close != NONE ? frame.erase(open, close - open + 1) : frame;
    }
    return frame.find("get_StackTrace") == NONE ? std::optional(frame) : std::nullopt;
}

void Flush(AgentTable<std::string>& logs, const std::filesystem::path& folder, std::string_view ending)
{
    for (auto& [id, text] : logs) {
        Files::Write(folder / fmt::format("{}{}", id, ending), text);
        // Only the text goes; the agent's entry stays in the table, so a later Print still visits
        // it.
        text.clear();
    }
}

} // namespace

void DebugStackByAgent::LogAnimation(const Agent& agent, std::string_view animationName, std::string_view message)
{
    // The frame number is padded to eight digits, so frame 42 reads 00000042 and the lines also
    // sort by frame as text.
    const std::string line =
        fmt::format("{:08}\t{}\t{}\t:{}", Time::FrameCount(), CleanAgentName(agent), animationName, message);
    Global<DebugStacks>().animLogs.GetOrAdd(agent.id) += line + "\n";
    Global<DebugStacks>().animLogsStackTrace.GetOrAdd(agent.id) += line + "\n\n" + CleanStack() + "\n";
}

void DebugStackByAgent::Print(std::string_view folder)
{
    Flush(Global<DebugStacks>().animLogs, folder, ".log");
    Flush(Global<DebugStacks>().animLogsStackTrace, folder, "Stack.log");
    Console::Log("printed");
}

std::string DebugStackByAgent::CleanStack()
{
    return CleanStack(CurrentCallStack());
}

std::string DebugStackByAgent::CleanStack(std::string_view stack)
{
    std::string cleaned;
    for (const std::string& frame : Strings::Split(stack, '\n')) {
        if (const std::optional<std::string> kept = CleanFrame(frame)) {
            cleaned += *kept + "\n";
        }
    }
    return cleaned;
}

std::string DebugStackByAgent::CleanName(std::string name)
{
    // "Guard (2)" first becomes "Guard(2" and then "Guard_2".
    std::erase_if(name, [](char letter) { return letter == ' ' || letter == ')'; });
    std::ranges::replace(name, '(', '_');
    return name;
}

std::string DebugStackByAgent::CleanAgentName(const Agent& agent)
{
    return agent.Name();
}

DebugStackByAgentComponent& DebugStackByAgentComponent::Instance()
{
    DebugStackByAgentComponent* component = Global<DebugStacks>().component.Get();
    // Nothing is stored here: OnCreate records the new component in the global handle, where later
    // calls find it.
    return component ? *component : SceneObject::Create("DebugStackByAgent").AddComponent<DebugStackByAgentComponent>();
}

void DebugStackByAgentComponent::OnCreate()
{
    Global<DebugStacks>().component = this;
}

void DebugStackByAgentComponent::OnUpdate()
{
    if (Global<Input>().WasPressed(Key::P)) {
        DebugStackByAgent::Print();
    }
}

} // namespace Quillon
