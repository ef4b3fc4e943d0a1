#pragma once

#include "game/tracking/ObjectivesTE.h"

namespace Halberd {

class DailyLoginRewardsConfigModel;
class LifetimeLoginRewardsConfigModel;
class ObjectiveModel;

/// Reports the state of the daily and lifetime login rewards when the player puts the daily reward popup away.
class DailyLoginTracker final : public AttributedTracker
{
    DECLARE_TYPE(DailyLoginTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "DAILY_REWARD";
    static constexpr char DAILY_REWARD_POPUP[] = "DailyRewardPopup";

    DailyLoginTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override {}

private:
    void OnPopupHideStarted(IPopup& popup);
    std::string DailyRewardId() const;
    Json LifetimeTier() const;
    bool IsAvailable(int loginType) const;

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<DailyLoginRewardsConfigModel> _dailyRewardsModel;
    Handle<LifetimeLoginRewardsConfigModel> _lifetimeRewardsModel;
};

/// Reports each objective as it is completed and as its reward is collected, with the number of this run among the
/// runs of the day, which the device keeps.
class DailyActivityTracker final : public ObjectivesTE
{
    DECLARE_TYPE(DailyActivityTracker, ObjectivesTE);

public:
    static constexpr char EVENT_NAME[] = "DAILY_ACTIVITIES";

    DailyActivityTracker();

    std::string Name() const override { return EVENT_NAME; }
    ObjectiveDelegate SendDelegate() override { return {this, &Self::SendEvent}; }
    void Dispose() override;

    /// The UTC year plus the UTC day of the year, which tells one day from the next.
    static int DayKey(const DateTime& utcNow);

private:
    /// Counts this run in the day's runs on the device.
    static int CountSessionOfTheDay();

    void OnObjectiveRewardClaimed(uint32_t objectiveId) { SendEvent(objectiveId, true); }
    void SendEvent(uint32_t objectiveId, bool isCollected);

    Handle<ObjectiveModel> _objectiveRewardsModel;
    int _sessionDailyCount = 0;
};

} // namespace Halberd
