#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

class CampaignsConfigModel;
class ConstantsConfigModel;
class EventModel;
class GameLoggerModel;
class GuildsConfigModel;
class ManualSetupModel;
class TeamDeploymentModel;

/// The fight. It runs the battle's timer, which spans all its waves, and ends the wave when a team is gone, when the
/// time is up or when the player gives up.
class BattleRunningBattleState final : public ABattleState
{
    DECLARE_TYPE(BattleRunningBattleState, ABattleState);

public:
    static constexpr char TIMER_NAME[] = "BattleRunningBattleState";

    /// Seconds between the timer's ticks.
    static constexpr float TIMER_TICK_SPAN = 1.0f;

    /// Seconds, for a battle whose mode or mission sets no time.
    static constexpr float NO_TIMEOUT = 9999999;

    BattleStateType Id() const override { return BattleStateType::BATTLE_RUNNING; }

private:
    void Initialize() override;

    /// A new world is a new battle, and gets a new timer; the waves of one battle share theirs.
    void OnEnvironmentAdded(int layerId) override;
    void OnBind() override;
    void OnUnbind() override;
    void OnStart() override;
    bool IsCompleted() override { return battleWaveEnded; }
    BattleTransition GetTransition() override;
    void OnDispose() override { battleWaveEnded = false; }

    /// Resumes the timer of a later wave, or starts it with the time that the battle allows.
    void UpdateTimer();
    float BattleTimeOut() const;
    void ArmSoldiers();

    void OnTeamAnnilihated(std::string_view teamName);
    void OnBattleTicked(Quillon::Timer& ticked);
    void OnBattleTimedOut(Quillon::Timer& stopped) { EndWave(false); }
    void OnBattleGaveUp() { EndWave(false); }

    /// Only the first end of a wave counts: a second death, or the time running out in the same frame, would skip a
    /// wave or change its result.
    void EndWave(bool won);

    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<EventModel> eventModel;
    Handle<GuildsConfigModel> guildConfigModel;
    Handle<ConstantsConfigModel> constantModel;
    Handle<GameLoggerModel> gameLoggerModel;
    Handle<CampaignsConfigModel> campaignsConfigModel;

    /// Only in the QA tool, whose set-up may switch the mission's time-out off.
    Handle<ManualSetupModel> manualSetupModel;
    bool battleWaveEnded = false;
};

} // namespace Halberd
