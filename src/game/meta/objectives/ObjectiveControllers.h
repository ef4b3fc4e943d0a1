#pragma once

#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

class KPITrackingService;
class ObjectiveEventsModel;
class ObjectiveModel;

/// Fetches the objectives before their state is entered.
class GetObjectiveInfoController final : public NetworkAbstractController
{
    DECLARE_TYPE(GetObjectiveInfoController, NetworkAbstractController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;
};

/// Fetches the time-limited objective events before their state is entered.
class GetObjectiveEventsController final : public NetworkAbstractController
{
    DECLARE_TYPE(GetObjectiveEventsController, NetworkAbstractController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;
};

/// Collects the reward of a completed objective. The answer brings every objective's progress anew.
class ClaimObjectiveController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimObjectiveController, NetworkAbstractLootController);

private:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;

    Handle<ObjectiveModel> _objectiveModel;
    Handle<KPITrackingService> _trackingService;
};

} // namespace Halberd
