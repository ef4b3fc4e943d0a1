/*
 * Fills SegmentationConfigModel with the cohort names by id: the text is loaded and checked first,
 * then parsed in an awaited step whose result is assigned as a whole.
 */
#include "game/startup/config/SegmentationConfigJob.h"

#include "game/app/setup/AvailableOn.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/data/tracking/SegmentationParser.h"
#include "game/startup/jobs/TrackingJobs.h"

namespace Halberd {

void InitTrackingSegmentationSetupJob::Describe(TypeBuilder<InitTrackingSegmentationSetupJob>& type)
{
    type.Mark(DependsOn::Of<InitThirdPartyTrackingJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitTrackingSegmentationSetupJob::OnRun()
{
    const std::string path = SegmentationConfigModel::SEGMENTATION_JSON_PATH;
    std::string text = LoadText(path, "Cannot load segmentation data at path " + path);
    // Text that fails the check ends the job here, and cohortNameById keeps what it held.
    if (!CanParse(text, "Unable to load the segmentation data " + path + " with empty content " + text)) {
        co_return;
    }
    // The text is moved into the lambda, which owns it while the parse runs, so the local variable
    // must not be read after this.
    GetModel<SegmentationConfigModel>()->cohortNameById = co_await Parse<OrderedMap<std::string, std::string>>(
        [text = std::move(text)](OrderedMap<std::string, std::string>& names) {
            SegmentationParser::Parse(SegmentationParser::ParseRoot(text).cohorts, names);
        });
}

} // namespace Halberd
