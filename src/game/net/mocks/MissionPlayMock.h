#pragma once

#include "game/helpers/network/RouteHelper.h"
#include "game/net/mocks/TesselMocks.h"

namespace Halberd {

/// Gives a tutorial battle the most that its loot table can, and counts the win towards the objectives.
class MissionPlayMock final : public LocalTutoPushActivityMock<>
{
    DECLARE_TYPE(MissionPlayMock, LocalTutoPushActivityMock<>);

    std::string_view ActivityName() const override { return RouteHelper::MISSION_PLAY; }
    void HandleActivity(TesselPushActivityRequest& request) override;
};

} // namespace Halberd
