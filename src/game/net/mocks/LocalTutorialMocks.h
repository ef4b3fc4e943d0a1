/*
 * Names the pulls and activities that the tutorial answers on the device. Each class picks its
 * base template, by model or by activity name, and overrides only what differs from it.
 */
#pragma once

#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/mocks/TesselMocks.h"

namespace Halberd {

class GetHubInfoMock final : public LocalTutoPullModelMock<NetworkHubResponseModel>
{
    DECLARE_TYPE(GetHubInfoMock, LocalTutoPullModelMock<NetworkHubResponseModel>);
};

/// The objectives come from the server once, and are then counted on the device.
class GetObjectiveInfoMock final : public LocalTutoPullModelMock<ObjectiveModel>
{
    DECLARE_TYPE(GetObjectiveInfoMock, LocalTutoPullModelMock<ObjectiveModel>);

    bool DisableFirstRun() const override { return true; }
};

// Needs a handler of its own because the unlocking has to show in two models, the progression and
// the session.
class UnlockSoldierMock final : public LocalTutoPushActivityMock<>
{
    DECLARE_TYPE(UnlockSoldierMock, LocalTutoPushActivityMock<>);

    std::string_view ActivityName() const override { return RouteHelper::SOLDIER_UNLOCK; }
    void HandleActivity(TesselPushActivityRequest& request) override;
};

// Supplies just the activity's name and leaves the handling to the base template.
class TrainSoldierMock final : public LocalTutoPushActivityMock<>
{
    DECLARE_TYPE(TrainSoldierMock, LocalTutoPushActivityMock<>);

    std::string_view ActivityName() const override { return RouteHelper::SOLDIER_LEVELUP; }
};

// As with TrainSoldierMock, the name is the sole override, so preparing a mission changes no model
// in this class.
class MissionPrepareMock final : public LocalTutoPushActivityMock<>
{
    DECLARE_TYPE(MissionPrepareMock, LocalTutoPushActivityMock<>);

    std::string_view ActivityName() const override { return RouteHelper::MISSION_PREPARE; }
};

} // namespace Halberd
