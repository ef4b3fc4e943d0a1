#pragma once

#include "engine/assets/TextAsset.h"

#include <string>
#include <vector>

namespace Halberd {

/// One subtitle. Times are in seconds, and both ends count.
struct SubtitleBlock
{
    int index = 0;
    double from = 0;
    double to = 0;
    std::string text;

    double Length() const { return to - from; }

    /// Stands for the gaps between subtitles.
    static const SubtitleBlock& Blank();
};

/// The subtitles of a SubRip file, for one playback from start to end.
class SRTParser
{
public:
    explicit SRTParser(std::string_view resourcePath);

    /// Without an asset it logs an error and has no subtitles.
    explicit SRTParser(const TextAsset* asset);

    /// The subtitle to show, the blank one in a gap, or null after the last. One that is over never comes back.
    /// The same subtitle always has the same address.
    const SubtitleBlock* GetForTime(float time);

private:
    void Load(std::string_view text);

    std::vector<SubtitleBlock> _subtitles;
    std::size_t _firstPending = 0;
};

} // namespace Halberd
