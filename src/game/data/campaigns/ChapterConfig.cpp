/*
 * Derives the outro video's bundle name from the chapter's referenceId in lower case.
 */
#include "game/data/campaigns/ChapterConfig.h"

#include "base/text/Unicode.h"

namespace Halberd {

std::string ChapterConfig::OutroVideoBundleName() const
{
    return outroVideoPath.empty() ? "" : "outro_video_" + Unicode::ToLower(referenceId) + "_assets";
}

} // namespace Halberd
