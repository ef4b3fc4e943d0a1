/*
 * Does the run-time work behind the compile-time log switches: sending a topic's line to its
 * output, timing a start-up step, and gathering the lines of a cover search. None of it looks at
 * the switches, which the callers in the header have already checked. The stopwatch and the search
 * log are each one shared global, so a new Begin discards what the previous one had stored.
 */
#include "engine/logging/SharedConditionalLogger.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"

namespace Base {

void LogTopic::Write(std::string_view text) const
{
    // The label is joined on as it stands, so it brings its own space: "[TUTO] " and "Chain 3
    // starts" give "[TUTO] Chain 3 starts".
    const std::string line = fmt::format("{}{}", label, text);
    switch (output) {
    case TopicOutput::INFO:
        return Console::Log(line);
    case TopicOutput::INFO_IN_EDITOR:
        // The empty void() gives both branches the same type, so that the whole can be returned.
        return Global<SharedSymbols>().IS_IN_EDITOR ? Console::Log(line) : void();
    case TopicOutput::INFO_IN_DEVELOPMENT:
        return Global<Engine::Application>().isDevelopmentBuild ? Console::Log(line) : void();
    case TopicOutput::WARNING:
        return Console::Warning(line);
    case TopicOutput::ERROR:
        return Console::Error(line);
    case TopicOutput::LIVE_LOGGER:
        return LiveLogger::Log(line);
    case TopicOutput::DUMP_FILE:
        // Here the label names the file, so the bare text is written, with the line break added.
        return Files::Append(Global<Engine::Application>().profileFolder / label, fmt::format("{}\n", text));
    }
}

void InitializationConditionalLogger::Begin(std::string_view requesterName)
{
    _startTime = Engine::Time::RealTime();
    _startFrame = Engine::Time::FrameCount();
    _requesterName = requesterName;
    Console::Log("+ " + _requesterName);
}

void InitializationConditionalLogger::Report() const
{
    const auto duration = static_cast<float>(Engine::Time::RealTime() - _startTime);
    const int frame = Engine::Time::FrameCount();
    // Begun at frame 10 and reported at frame 14, a step shows a frame duration of 4.
    Console::Log(fmt::format("- {0}: init_time_duration {1} init_frame_duration {2} currentFrame {3}", _requesterName,
                             duration, frame - _startFrame, frame));
}

void AIModuleConditionalLogger::Begin(std::string_view firstLine)
{
    _coverScoreLog.clear();
    Append(firstLine);
}

void AIModuleConditionalLogger::Append(std::string_view line)
{
    // The break comes before each line, the first included, so that the report can join the log
    // straight onto its heading.
    _coverScoreLog += "\n";
    _coverScoreLog += line;
}

void AIModuleConditionalLogger::Report(std::string_view agentName, std::string_view nodeTypeName) const
{
    if (!Global<Engine::Application>().isDevelopmentBuild) {
        return;
    }
    Console::Log(fmt::format("<color=#FF8888>No Valid cover for {0} on node {1}</color> at frame {2}{3}", agentName,
                             nodeTypeName, Engine::Time::FrameCount(), _coverScoreLog));
}

} // namespace Base
