/*
 * Takes a finished battle through three states in a row. The first pauses the AI world and waits
 * for a running tutorial chain, the second has the battle disposed of and waits until its world is
 * removed, and the third frees the deployed agents and stops the music. The last asks for no
 * further move, so the battle's machine rests there; in the QA tool it moves the application's
 * main machine instead.
 */
#include "game/battle/states/ClosingBattleStates.h"

#include "ai/runtime/world/Environment.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "framework/tessel/Timer.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/presentation/sound/AudioBus.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/tutorial/TutorialRuntimeChain.h"

namespace Halberd {

void LastTutoBattleState::Initialize()
{
    ABattleState::Initialize();
    tutorialModel = GetModel<TutorialModel>();
}

void LastTutoBattleState::OnStart()
{
    // The world stays paused until it is disposed of.
    if (environment) {
        environment->Pause(Time::RealTime());
    }
}

Task<> LastTutoBattleState::WaitToEvaluate()
{
    co_await NextFrame();
    co_await NextFrame();
}

bool LastTutoBattleState::IsCompleted()
{
    // No tutorial model or no current chain counts as complete, so a battle without a tutorial is
    // not held here.
    const Ref<TutorialChain>& chain = tutorialModel ? tutorialModel->CurrentTutorial() : nullptr;
    return !chain || chain->State() != TutorialRuntimeChainState::Running;
}

BattleTransition LastTutoBattleState::GetTransition()
{
    return BattleTransition::Sibling<CleanBattleState>();
}

void CleanBattleState::OnStart()
{
    // The delay is only the first half of the wait: the state completes on battleDisposed, not on
    // the end of this timer.
    tesselTimer = New<Tessel::Timer>(DISPOSE_DELAY, false);
    tesselTimer->stopped.Bind({this, &CleanBattleState::OnDisposeDelayElapsed});
    tesselTimer->Start();
}

void CleanBattleState::OnEnvironmentRemoved(int layerId)
{
    ABattleState::OnEnvironmentRemoved(layerId);
    battleDisposed = true;
}

void CleanBattleState::OnCompleted()
{
    ABattleState::OnCompleted();
    // The result was settled before this state, for example by SetBattleWon(false) on a give-up;
    // here it is just passed on.
    battleModel->End(battleModel->BattleWon());
}

std::string CleanBattleState::MissingConditions() const
{
    return battleDisposed ? std::string() : "the battle's clean-up: the removal of its AI world";
}

BattleTransition CleanBattleState::GetTransition()
{
    return BattleTransition::Sibling<FinalizeBattleState>();
}

void CleanBattleState::OnDispose()
{
    // Cleared so that the next battle waits for the removal of its own world.
    battleDisposed = false;
    if (tesselTimer) {
        tesselTimer->Dispose();
        tesselTimer.Reset();
    }
}

void CleanBattleState::OnDisposeDelayElapsed(Tessel::Timer& stopped)
{
    stopped.stopped.Unbind({this, &CleanBattleState::OnDisposeDelayElapsed});
    // With a world present, the flag stays false here and OnEnvironmentRemoved sets it once the
    // removal is reported.
    Dispatch(DisposeBattleCommand());
    // Without a world no removal will ever be reported, and there is nothing more to dispose of.
    if (!environment) {
        battleDisposed = true;
    }
}

void FinalizeBattleState::Initialize()
{
    ABattleState::Initialize();
    deployedAgentModel = GetTesselModel<DeployedAgentModel>(this);
}

void FinalizeBattleState::OnStart()
{
    if (deployedAgentModel) {
        deployedAgentModel->FreeAll();
    }
    const Handle<SoundModel> sounds = GetTesselModel<SoundModel>(this);
    AudioBus* music = sounds ? sounds->GetAudioBusFromType(AudioBusType::BGM) : nullptr;
    if (music) {
        music->StopAllEvent();
    }
}

BattleTransition FinalizeBattleState::GetTransition()
{
    if (ApplicationModel::Mode() == ApplicationMode::QATOOL) {
        // The main machine is changed, not the battle's, which is why the battle's own transition
        // below is still None.
        MainStateMachine().SetState<QAToolState>();
    }
    return BattleTransition::None();
}

void FinalizeBattleState::OnEnvironmentRemoved(int layerId)
{
    ABattleState::OnEnvironmentRemoved(layerId);
    if (deployedAgentModel) {
        // FreeAll ran when the state started; the model itself is reset once the world's removal
        // is reported.
        deployedAgentModel->Reset();
    }
}

} // namespace Halberd
