#include "game/battle/states/WaveBattleStates.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/states/EndWaveBattleState.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/helpers/battle/ManualSetupHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"

#include <fmt/format.h>

#include <limits>

namespace Halberd {

void BattleRunningBattleState::Initialize()
{
    keepTimerOnDispose = true;
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    constantModel = GetModel<ConstantsConfigModel>();
    guildConfigModel = GetModel<GuildsConfigModel>();
    gameLoggerModel = GetTesselModel<GameLoggerModel>(this);
    eventModel = GetTesselModel<EventModel>(this);
    campaignsConfigModel = GetModel<CampaignsConfigModel>();
    if (ApplicationModel::Mode() == ApplicationMode::QATOOL) {
        manualSetupModel = GetTesselModel<ManualSetupModel>(this);
    }
    ABattleState::Initialize();
}

void BattleRunningBattleState::OnEnvironmentAdded(int layerId)
{
    ABattleState::OnEnvironmentAdded(layerId);
    if (environment->IsTimerValid(timer)) {
        return;
    }
    if (timer) {
        timer->Dispose();
    }
    timer = New<Quillon::Timer>(TIMER_NAME, std::numeric_limits<float>::max(), TIMER_TICK_SPAN, false, environment);
}

void BattleRunningBattleState::OnBind()
{
    const Signal<std::string_view>::Listener annihilated{this, &BattleRunningBattleState::OnTeamAnnilihated};
    battleSoldiersModel->teamAnnihilated.Unbind(annihilated);
    battleSoldiersModel->teamAnnihilated.Bind(annihilated);
    battleModel->gaveUp.Bind({this, &BattleRunningBattleState::OnBattleGaveUp});
    if (timer) {
        timer->ticked.Bind({this, &BattleRunningBattleState::OnBattleTicked});
        timer->stopped.Bind({this, &BattleRunningBattleState::OnBattleTimedOut});
    }
}

void BattleRunningBattleState::OnUnbind()
{
    battleSoldiersModel->teamAnnihilated.Unbind({this, &BattleRunningBattleState::OnTeamAnnilihated});
    if (battleModel) {
        battleModel->gaveUp.Unbind({this, &BattleRunningBattleState::OnBattleGaveUp});
    }
    if (timer) {
        timer->stopped.Unbind({this, &BattleRunningBattleState::OnBattleTimedOut});
        timer->ticked.Unbind({this, &BattleRunningBattleState::OnBattleTicked});
        timer->CleanUp();
    }
}

void BattleRunningBattleState::OnStart()
{
    UpdateTimer();
    gameLoggerModel->data.Stash(LoggerClassifierMask::ABILITY);
    gameLoggerModel->data.Stash(LoggerClassifierMask::ANY_BUFF);
    if (battleModel->IsFirstWave()) {
        Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = true, .impact = TeamEnum::ALL});
    }
    ArmSoldiers();
    // A team may have fallen before the fight, while no state listened: the player's last soldier to a burn between
    // waves, or every enemy during its arrival. The fight would wait for the clock with one side empty.
    if (battleSoldiersModel->BlueCount() == 0) {
        OnTeamAnnilihated(TeamHelper::BLUE);
    } else if (battleSoldiersModel->RedCount() == 0) {
        OnTeamAnnilihated(TeamHelper::RED);
    }
}

BattleTransition BattleRunningBattleState::GetTransition()
{
    return BattleTransition::Sibling<EndWaveBattleState>();
}

void BattleRunningBattleState::UpdateTimer()
{
    // Without a world there is no time to count: a battle's world is always there by now.
    if (!timer) {
        return;
    }
    if (timer->IsPaused()) {
        timer->Resume();
        return;
    }
    // Starting restores the timer's first length, so the battle's own comes after.
    timer->Start();
    timer->SetTime(BattleTimeOut());
}

float BattleRunningBattleState::BattleTimeOut() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (context && context->IsPvp()) {
        return constantModel->constantsById.At(ConstantsIdHelper::SPVP_BATTLE_DURATION);
    }
    const GameMode mode = context ? context->mode : teamDeploymentModel->CurrentGameMode();
    // The modes without a mission of their own fight until one side is gone, and the log says so.
    if (mode != GameMode::CAMPAIGN && mode != GameMode::EVENT && mode != GameMode::GUILD_ENLIST) {
        LiveLogger::LogWarning(
            fmt::format("This gameMode '{}' has no timeout for now. Timer is set to {}s", EnumName(mode), NO_TIMEOUT));
        return NO_TIMEOUT;
    }
    // The set-up gives the session a copy of its mission without the time-out, but selecting the mission puts the
    // configuration's own back, which is the one read below.
    if (manualSetupModel && !manualSetupModel->setup.useGameOverTimer) {
        return ManualSetupHelper::MISSION_WITHOUT_TIMER_TIMEOUT;
    }
    const Ref<AMissionConfig> mission =
        MissionsHelper::GetCurrentMissionConfig(context.Get(), *campaignsConfigModel, *eventModel, *guildConfigModel);
    return mission ? mission->timeOut : NO_TIMEOUT;
}

void BattleRunningBattleState::ArmSoldiers()
{
    // Blue soldiers carried over from the wave before keep their passive tags and their running cooldowns.
    const BattleSoldiersModel::Soldiers soldiers =
        battleModel->IsFirstWave() ? battleSoldiersModel->AliveSoldierAgents() : battleSoldiersModel->RedTeam();
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        if (const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>()) {
            abilities->ApplyPassiveAbilityTag();
        }
    }
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        if (const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>()) {
            abilities->StartAbilitiesCooldowns();
        }
    }
}

void BattleRunningBattleState::OnTeamAnnilihated(std::string_view teamName)
{
    EndWave(teamName == TeamHelper::RED);
}

void BattleRunningBattleState::OnBattleTicked(Quillon::Timer& /*ticked*/)
{
    battleModel->timeSpent += 1;
}

void BattleRunningBattleState::EndWave(bool won)
{
    if (battleWaveEnded) {
        return;
    }
    battleWaveEnded = true;
    battleModel->EndWave(won);
    if (!timer) {
        return;
    }
    if (battleModel->IsOver()) {
        // The listeners go first, so that stopping is not taken for the time running out.
        timer->CleanUp();
        timer->Stop();
        timer.Reset();
        return;
    }
    timer->Pause();
}

} // namespace Halberd
