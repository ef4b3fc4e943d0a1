#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Type.h"

namespace Halberd {

/// The file of the marketing cohorts.
struct SegmentationRoot
{
    static void Describe(TypeBuilder<SegmentationRoot>& type);

    struct Cohort
    {
        static void Describe(TypeBuilder<Cohort>& type);

        std::string id;
        std::string name;
    };

    std::vector<Cohort> cohorts;
};

namespace SegmentationParser {

SegmentationRoot ParseRoot(std::string_view json);

/// A repeated id keeps its last name.
void Parse(const std::vector<SegmentationRoot::Cohort>& cohorts, OrderedMap<std::string, std::string>& cohortNameById);

} // namespace SegmentationParser

} // namespace Halberd
