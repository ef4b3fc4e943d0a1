#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "framework/tessel/IModel.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Halberd {

/// Every chain of the tutorial.
class TutorialsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(TutorialsConfigModel, ConfigModel);

public:
    bool IsDataLoaded() const { return _isDataLoaded; }

    /// Only the first call counts, also across a soft restart.
    void SetDataLoaded();

    void Reset() override;

    /// In the order of the file.
    std::vector<Ref<TutorialConfigV2>> tutorialConfigs;
    OrderedMap<uint32_t, Ref<TutorialConfigV2>> tutorialsById;
    OrderedMap<std::string, uint32_t> tutorialIdsByReference;

    Signal<Tessel::ModelState> dataLoaded;

private:
    bool _isDataLoaded = false;
};

} // namespace Halberd
