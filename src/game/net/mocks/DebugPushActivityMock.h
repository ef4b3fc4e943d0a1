#pragma once

#include "game/net/mocks/TesselMocks.h"

namespace Halberd {

/// A developer's purse: an activity without a name gives gold.
class DebugPushActivityMock final : public TesselPushActivityMock<TesselPushActivityRequest>
{
    DECLARE_TYPE(DebugPushActivityMock, TesselPushActivityMock<TesselPushActivityRequest>);

    std::string_view ActivityName() const override { return {}; }
    void HandleActivity(TesselPushActivityRequest& request) override;
};

} // namespace Halberd
