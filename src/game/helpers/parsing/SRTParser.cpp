/*
 * Turns subtitle text into a list of timed blocks and plays them back in order. The constructors
 * fill the list through one pass over the lines, and nothing changes it afterwards, which keeps
 * the addresses handed out valid while the parser stays in place. Playback moves a cursor forward
 * over the blocks and relies on the file listing them in order of time.
 */
#include "game/helpers/parsing/SRTParser.h"

#include "base/math/Scalar.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/time/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/logging/LiveLogger.h"

namespace Halberd {
namespace {

constexpr char TIME_SEPARATOR[] = "-->";

enum class ReadState
{
    Index,
    Time,
    Text
};

// Changes the block only when both times parse. SubRip writes "00:00:01,500", so the comma becomes
// a point before parsing.
bool TryReadTimes(std::string_view line, SubtitleBlock& block)
{
    const auto ends = Strings::Split(Strings::Replace(line, ",", "."), TIME_SEPARATOR, Strings::EmptyPieces::DROP);
    if (ends.size() != 2) {
        return false;
    }

    const std::optional<TimeSpan> from = TimeSpan::TryParse(ends[0]);
    const std::optional<TimeSpan> to = TimeSpan::TryParse(ends[1]);
    if (!from || !to) {
        return false;
    }
    block.from = from->TotalSeconds();
    block.to = to->TotalSeconds();
    return true;
}

} // namespace

const SubtitleBlock& SubtitleBlock::Blank()
{
    // One shared object, so a caller can recognise a gap by its address.
    static const SubtitleBlock BLANK;
    return BLANK;
}

// The temporary reference lives until the delegated constructor returns, and the blocks hold their
// own copies of the text, so the asset need not stay loaded for them.
SRTParser::SRTParser(std::string_view resourcePath) : SRTParser(Resources::Load<TextAsset>(resourcePath).Get()) {}

SRTParser::SRTParser(const TextAsset* asset)
{
    if (!asset) {
        LiveLogger::LogError("Subtitle file is null");
        return;
    }
    Load(asset->Text());
}

const SubtitleBlock* SRTParser::GetForTime(float time)
{
    // The cursor moves past a block once its end lies before the time. With blocks at 1 to 2 and 3
    // to 4, a call for 2.5 passes the first and gives the blank, and a later call for 1.5 still
    // gives the blank.
    for (; _firstPending < _subtitles.size(); ++_firstPending) {
        const SubtitleBlock& block = _subtitles[_firstPending];
        if (block.from > time) {
            return &SubtitleBlock::Blank();
        }
        if (block.to >= time) {
            return &block;
        }
    }
    return nullptr;
}

void SRTParser::Load(std::string_view text)
{
    const std::vector<std::string> lines = Strings::SplitLines(text);
    ReadState state = ReadState::Index;
    SubtitleBlock block{.index = 1};

    for (const std::string& line : lines) {
        // A line with the arrow is read as times in any state, so a block may lack its index line.
        // Until a line parses as times, the state stays at Time and other lines are skipped.
        if (state == ReadState::Time || Strings::Contains(line, TIME_SEPARATOR)) {
            state = TryReadTimes(line, block) ? ReadState::Text : ReadState::Time;
        } else if (state == ReadState::Index) {
            // A line that is no number keeps the index counted on from the previous block.
            block.index = Numbers::TryParse<int>(line).value_or(block.index);
            state = ReadState::Time;
        } else {
            block.text += line;
            // An empty line closes the block, and so does the end of the file, which may lack one.
            // Comparing addresses rather than contents keeps an earlier line with the same words
            // as the last from closing it.
            if (line.empty() || &line == &lines.back()) {
                _subtitles.push_back(block);
                block = {.index = Math::WrappingAdd(block.index, 1)};
                state = ReadState::Index;
            }
        }
    }
}

} // namespace Halberd
