#pragma once

#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

class CampaignsConfigModel;

/// Collects the reward of a completed chapter.
class PickChapterRewardController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(PickChapterRewardController, NetworkAbstractLootController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Buys back a mission's daily attempts with hard currency.
class ResetMissionDailyCompletionController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(ResetMissionDailyCompletionController, NetworkAbstractCommonController);

private:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<CampaignsConfigModel> _campaignsModel;
};

/// Has the campaign's progression animation play only once.
class ResetMissionProgressionAnimationController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ResetMissionProgressionAnimationController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
