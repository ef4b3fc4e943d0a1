#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/deployment/BattleContext.h"

namespace Halberd {

/// What the player has chosen to play, from the choice until the end of the battle. The contexts form a stack, so that
/// a detour to find an item can return to where it began.
class TeamDeploymentModel final : public StateModel
{
    DECLARE_TYPE(TeamDeploymentModel, StateModel);

public:
    GameMode CurrentGameMode() const { return _currentGameMode; }
    void SetCurrentGameMode(GameMode mode);
    bool IsPvpMode() const { return Halberd::IsPvpMode(_currentGameMode); }

    /// Empty when nothing is chosen.
    Ref<BattleContext> CurrentBattleContext() const;

    /// Puts the context on top of the current one.
    void AddBattleContext(const Ref<BattleContext>& context);

    /// Replaces the whole stack, or during a detour only its top, whose `isFindItem` the context then inherits.
    void SetBattleContext(const Ref<BattleContext>& context);

    /// Returns to the context beneath, if there is one, and tells nobody.
    void Restore();

    /// The listeners get null for a context that is no simulation.
    void NotifySimulationEnded(const Ref<BattleContext>& context);

    /// Goes back to the campaign mode, and tells nobody.
    void Clear();
    void Reset() override { Clear(); }

    /// The request that is being processed, if any.
    Ref<SimulateContext> currentSimulation;

    /// With the old mode and the new. The current context is still that of the old one.
    Signal<GameMode, GameMode> currentModeChanged;
    Signal<SimulateContext*> simulationEnded;
    Signal<BattleContext&> battleContextChanged;

private:
    GameMode _currentGameMode = GameMode::DEFAULT;
    std::vector<Ref<BattleContext>> _battleContexts;
};

} // namespace Halberd
