#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
}

namespace Quillon {
class Timer;
}

namespace Halberd {

class BattleModel;
class CampaignsConfigModel;
class ConstantsConfigModel;
class CustomText;
class EventModel;
class GuildsConfigModel;
class TeamDeploymentModel;

/// The battle's countdowns: the time left to meet the mission's objective, and in the last half minute the time left
/// before the battle is lost (all the time in PvP). They follow the battle's timer.
class BattleTimerView final : public VantorComplientView
{
    DECLARE_TYPE(BattleTimerView, VantorComplientView);

public:
    /// Seconds.
    static constexpr float WARNING_TIME_BEFORE_BATTLE_END = 30.0f;

    static void Describe(TypeBuilder<BattleTimerView>& type);

private:
    struct Limits
    {
        /// Seconds of the battle's timer.
        float battleTimeOut = 0;
        float objectiveTimeOut = 0;
    };

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnBattleStateChanged(BattleStateType state);
    void OnTimerTicked(Quillon::Timer& timer);
    void Refresh(const Quillon::Timer* timer);
    Limits FindLimits() const;

    Handle<CustomText> _objectiveTimer;
    Handle<CustomText> _endBattleTimer;
    Handle<CustomText> _endBattleTimerText;
    Handle<SceneObject> _objectiveTimerParent;
    Handle<SceneObject> _endBattleTimerParent;
    Handle<SceneObject> _wavePauseIcon;
    Handle<Engine::Image> _timerBackground;

    Handle<BattleModel> _battleModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<CampaignsConfigModel> campaignModel;
    Handle<EventModel> eventModel;
    Handle<GuildsConfigModel> guildConfigModel;
    Handle<Quillon::Timer> _boundTimer;
};

} // namespace Halberd
