/*
 * Turns the segmentation JSON into a map from cohort id to name, in two steps: ParseRoot reads the
 * list, and Parse copies it into the caller's map.
 */
#include "game/data/tracking/SegmentationParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd {

void SegmentationRoot::Describe(TypeBuilder<SegmentationRoot>& type)
{
    type.Field("cohorts", &SegmentationRoot::cohorts);
}

void SegmentationRoot::Cohort::Describe(TypeBuilder<Cohort>& type)
{
    type.Field("Id", &Cohort::id);
    type.Field("Name", &Cohort::name);
}

SegmentationRoot SegmentationParser::ParseRoot(std::string_view json)
{
    return ConvertingReader().Read<SegmentationRoot>(Json::Parse(json));
}

// Adds to the map without clearing it. If an id occurs twice, the later name wins.
void SegmentationParser::Parse(const std::vector<SegmentationRoot::Cohort>& cohorts,
                               OrderedMap<std::string, std::string>& cohortNameById)
{
    for (const SegmentationRoot::Cohort& cohort : cohorts) {
        cohortNameById.Set(cohort.id, cohort.name);
    }
}

} // namespace Halberd
