#pragma once

#include "framework/data/StateModel.h"

namespace Halberd {

class PopupTriggerBase;

/// The popups that wait their turn to open over the hub.
class HubPopupsQueuingModel final : public StateModel
{
    DECLARE_TYPE(HubPopupsQueuingModel, StateModel);

public:
    void Reset() override { popupTriggers.clear(); }

    std::vector<Ref<PopupTriggerBase>> popupTriggers;
};

} // namespace Halberd
