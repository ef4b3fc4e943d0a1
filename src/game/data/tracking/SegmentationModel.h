#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// The ids of the marketing cohorts that the server has put the player in.
class SegmentationModel final : public StateModel
{
    DECLARE_TYPE(SegmentationModel, StateModel);

public:
    static void Describe(TypeBuilder<SegmentationModel>& type);

    void Reset() override { cohorts.clear(); }

    std::vector<std::string> cohorts;
};

/// The names under which the cohorts are reported.
class SegmentationConfigModel final : public ConfigModel
{
    DECLARE_TYPE(SegmentationConfigModel, ConfigModel);

public:
    static constexpr char SEGMENTATION_JSON_PATH[] = "JSON\\Data\\Segmentation_Info";

    void Reset() override { cohortNameById.Clear(); }

    OrderedMap<std::string, std::string> cohortNameById;
};

} // namespace Halberd
