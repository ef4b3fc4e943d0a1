/*
 * Turns three text commands into calls on the frame capture, the sprite sheet generator and the
 * benchmark timer. Their Run overloads pass the parameters to a static Answer, which splits them
 * into words, checks them, does the work and returns the text to show. Wrong input yields the
 * command's DESCRIPTION as usage text, before anything is created or timed. The capture only gets
 * set up here, while the sheet is generated within the call.
 */
#include "game/tools/debug/CaptureCommands.h"

#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/logs/Benchmark.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"
#include "game/tools/debug/FrameCapture.h"
#include "game/tools/debug/SpriteSheet.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

std::vector<std::string> Words(std::string_view parameters)
{
    // Dropping empty pieces keeps the positions right: two spaces between a folder and a number
    // still give two words.
    return Strings::Split(Strings::Trim(parameters), ' ', Strings::EmptyPieces::DROP);
}

/// The number at that place, the fallback when there is none, or nothing when it is not a number above 0.
std::optional<int> NumberAt(const std::vector<std::string>& words, size_t index, int fallback)
{
    if (index >= words.size()) {
        return fallback;
    }
    const std::optional<int> number = Numbers::TryParse<int>(words[index]);
    // "0", "-5" and "abc" all come out as nothing, which callers can tell apart from a missing
    // word.
    return number && *number > 0 ? number : std::nullopt;
}

template <class T>
void MarkCommand(TypeBuilder<T>& type)
{
    type.Mark(Pellam::DisplayName{T::NAME, T::DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void Answer(std::string text, Pellam::History& history)
{
    history.PushRecord({Pellam::HistoryRecordType::Output, std::move(text)});
}

} // namespace

void CaptureCommand::Describe(TypeBuilder<CaptureCommand>& type)
{
    MarkCommand(type);
}

void CaptureCommand::Run(std::string_view parameters)
{
    Console::Log("[Capture] " + Answer(parameters));
}

void CaptureCommand::Run(std::string_view parameters, Pellam::History& history)
{
    // The qualifier is needed because the member Answer hides the free function of the same name.
    Halberd::Answer(Answer(parameters), history);
}

std::string CaptureCommand::Answer(std::string_view parameters)
{
    const std::vector<std::string> words = Words(parameters);
    // Only a missing word takes its default: "out 60" means 60 frames at rate 30 and size 128, but
    // "out 60 x" has no valid rate and gets the usage text.
    const std::optional<int> frames = NumberAt(words, 1, 30);
    const std::optional<int> rate = NumberAt(words, 2, 30);
    const std::optional<int> size = NumberAt(words, 3, 128);
    // Tested before the scene object is created, so a mistyped command leaves none behind.
    if (words.empty() || !frames || !rate || !size) {
        return DESCRIPTION;
    }
    // A new object is made for each command. Its settings are written after AddComponent returns,
    // so code running inside that call sees the component's defaults.
    auto& capture = SceneObject::Create("FrameCapture").AddComponent<SimpleScreenShotGenerator>();
    capture.folder = words[0];
    capture.framesToCapture = *frames;
    capture.frameRate = *rate;
    capture.size = *size;
    return fmt::format("Capturing {} frames into {}.", *frames, words[0]);
}

void SpriteSheetCommand::Describe(TypeBuilder<SpriteSheetCommand>& type)
{
    MarkCommand(type);
}

void SpriteSheetCommand::Run(std::string_view parameters)
{
    Console::Log("[SpriteSheet] " + Answer(parameters));
}

void SpriteSheetCommand::Run(std::string_view parameters, Pellam::History& history)
{
    Halberd::Answer(Answer(parameters), history);
}

std::string SpriteSheetCommand::Answer(std::string_view parameters)
{
    const std::vector<std::string> words = Words(parameters);
    // NumberAt accepts a list that is too short, so it can run before the word count is checked.
    // The two names are read only after that check.
    const std::optional<int> resolution = NumberAt(words, 2, 1024);
    if (words.size() < 2 || !resolution) {
        return DESCRIPTION;
    }
    // One false result covers both an absence of PNGs and images that do not fit, hence the answer
    // naming both.
    if (!SimpleSpritesheetGenerator::Generate(words[0], words[1], *resolution)) {
        return "No sheet: " + words[0] + " holds no PNG, or they do not fit.";
    }
    return "The sheet is " + words[1] + SimpleSpritesheetGenerator::EXTENSION;
}

void BenchmarkCommand::Describe(TypeBuilder<BenchmarkCommand>& type)
{
    MarkCommand(type);
}

void BenchmarkCommand::Run(std::string_view parameters)
{
    Console::Log("[Benchmark] " + Answer(parameters));
}

void BenchmarkCommand::Run(std::string_view parameters, Pellam::History& history)
{
    Halberd::Answer(Answer(parameters), history);
}

std::string BenchmarkCommand::Answer(std::string_view parameters)
{
    const std::vector<std::string> words = Words(parameters);
    // Two words exactly, so a key cannot contain a space.
    if (words.size() != 2) {
        return DESCRIPTION;
    }
    if (words[0] == "start") {
        Benchmark::StartSample(words[1]);
        return "Started " + words[1];
    }
    if (words[0] == "end") {
        // The time is read before the sample is ended. A negative value marks a key that was never
        // started, and the answer then says so instead of giving a time.
        const long long milliseconds = Benchmark::ElapsedMilliseconds(words[1]);
        Benchmark::EndSample(words[1]);
        return milliseconds < 0 ? words[1] + " was not started." : fmt::format("{}: {} ms", words[1], milliseconds);
    }
    return DESCRIPTION;
}

} // namespace Halberd
