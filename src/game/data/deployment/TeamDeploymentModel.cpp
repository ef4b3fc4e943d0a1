/*
 * Keeps the chosen game mode and a stack of battle contexts whose back element is the current one.
 * `SetBattleContext` prepares the stack and then goes through `AddBattleContext`, so both raise
 * `battleContextChanged` once, after the stack is in its final shape.
 */
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {

void TeamDeploymentModel::SetCurrentGameMode(GameMode mode)
{
    // The new mode is stored before the signal goes out, so a listener that reads
    // `CurrentGameMode` already gets the new one.
    const GameMode oldMode = std::exchange(_currentGameMode, mode);
    if (mode != oldMode) {
        currentModeChanged.Execute(oldMode, mode);
    }
}

Ref<BattleContext> TeamDeploymentModel::CurrentBattleContext() const
{
    return _battleContexts.empty() ? nullptr : _battleContexts.back();
}

void TeamDeploymentModel::AddBattleContext(const Ref<BattleContext>& context)
{
    _battleContexts.push_back(context);
    battleContextChanged.Execute(*context);
}

void TeamDeploymentModel::SetBattleContext(const Ref<BattleContext>& context)
{
    const Ref<BattleContext> previous = CurrentBattleContext();
    // From [mission, detour] a new context gives [mission, new]. The flag is passed on before the
    // listeners run, and it makes the next replacement spare the mission as well.
    if (previous && previous->isFindItem) {
        context->isFindItem = true;
        _battleContexts.pop_back();
    } else {
        _battleContexts.clear();
    }
    AddBattleContext(context);
}

void TeamDeploymentModel::Restore()
{
    if (_battleContexts.size() > 1) {
        _battleContexts.pop_back();
    }
}

void TeamDeploymentModel::NotifySimulationEnded(const Ref<BattleContext>& context)
{
    const Ref<SimulateContext> simulation = Cast<SimulateContext>(context);
    simulationEnded.Execute(simulation.Get());
}

void TeamDeploymentModel::Clear()
{
    _battleContexts.clear();
    _currentGameMode = GameMode::CAMPAIGN;
    currentSimulation.Reset();
}

} // namespace Halberd
