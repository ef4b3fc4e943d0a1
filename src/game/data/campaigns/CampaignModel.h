#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Holds nothing. It becomes READY once the campaigns are loaded.
class CampaignModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(CampaignModel, AbstractStateModel);

public:
    void Destroy() override { SetState(Tessel::ModelState::DESTROY); }
};

} // namespace Halberd
