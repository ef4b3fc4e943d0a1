#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// It becomes READY once the login rewards are loaded.
class DailyLoginModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(DailyLoginModel, AbstractStateModel);

public:
    /// The hub offers the calendar by itself only once in a run.
    bool wasDailyLoginOfferShown = false;
};

} // namespace Halberd
