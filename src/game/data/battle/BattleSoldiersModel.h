#pragma once

#include "base/signals/Signal.h"
#include "base/types/Enum.h"
#include "framework/data/StateModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/ui/DraggingState.h"

namespace Engine {
struct PointerEvent;
}

namespace Halberd {

/// The soldiers who are alive in the battle, and how the player is watching them: selection, camera and speed.
class BattleSoldiersModel final : public StateModel
{
    DECLARE_TYPE(BattleSoldiersModel, StateModel);

public:
    using Soldiers = std::vector<Ref<SoldierAgent>>;

    static constexpr int X1_SPEED_FACTOR_VALUE = 1;
    static constexpr int X2_SPEED_FACTOR_VALUE = 2;

    /// An agent of any team but Blue counts as red.
    Ref<SoldierAgent> AddAgent(Quillon::Agent& agent, Ref<SoldierConfig> config, Quillon::Environment& environment);

    /// Logs an error and gives nothing for an agent that is not here.
    Ref<SoldierAgent> RemoveAgent(const Quillon::Agent& agent);

    /// In the order of their arrival. Walk a copy if the walk may kill.
    const Soldiers& BlueTeam() const { return _blueSoldiers; }
    const Soldiers& RedTeam() const { return _redSoldiers; }
    Soldiers AliveSoldierAgents() const { return _aliveSoldiersById.Values(); }
    int BlueCount() const { return static_cast<int>(_blueSoldiers.size()); }
    int RedCount() const { return static_cast<int>(_redSoldiers.size()); }

    Ref<SoldierAgent> GetSoldierAgent(Quillon::AgentId id) const { return _aliveSoldiersById.GetOr(id, nullptr); }
    Ref<SoldierAgent> GetBlueAgent(const SoldierConfig* config) const;

    /// False when no such soldier is alive.
    bool AssignSoldierCanvas(Quillon::AgentId id, SceneObject& canvas);

    const Ref<SoldierAgent>& CurrentSoldier() const { return _currentSelection; }
    void SetSelection(Ref<SoldierAgent> soldier, bool notify);

    /// The player's stored choice, which holds for the next battle too.
    static bool IsSpeedX2Enable();
    float CurrentSpeedFactor() const { return _currentSpeedFactor; }
    void ModifySpeedFactor(bool isX2Enabled);

    bool IsActionCamRunning() const { return _isActionCamRunning; }
    void NotifyActionCamBegin(bool showBossInterface);
    void NotifyActionCamEnd(bool showBossInterface);

    /// Forgets the soldiers. The speed and the camera stay.
    void Clear();
    void Reset() override { Clear(); }

    /// The soldier whose death left a team empty.
    Ref<SoldierAgent> lastVictim;
    int cameraIndex = 0;

    /// The player's switch.
    bool isActionCamActivated = true;

    /// A team's event comes before `agentAdded` and `agentRemoved`.
    Signal<SoldierAgent&> blueTeamChanged;
    Signal<SoldierAgent&> redTeamChanged;
    Signal<SoldierAgent&> agentAdded;
    Signal<SoldierAgent&> agentRemoved;

    /// Raised with the team's name by every removal that leaves a team empty, so perhaps more than once in a wave. When
    /// both are empty it names Blue.
    Signal<std::string_view> teamAnnihilated;
    Signal<SoldierAgent&> soldierCanvasAdded;

    /// Null for no selection.
    Signal<SoldierAgent*> soldierSelectionChanged;
    Signal<> onSpeedFactorChanged;
    Signal<bool> onActionCamBegin;
    Signal<bool> onActionCamEnd;

    // Raised by the services and screens of the battle.
    Signal<SoldierAgent&, DraggingState, const PointerEvent&> soldierDragged;
    Signal<std::string_view> teamSpawnCompleted;
    Signal<> deployedAgentsPreloaded;
    Signal<> battleEnded;
    Signal<> onCameraSwitcherClicked;

private:
    Quillon::AgentTable<Ref<SoldierAgent>> _aliveSoldiersById;
    Soldiers _blueSoldiers;
    Soldiers _redSoldiers;
    Ref<SoldierAgent> _currentSelection;
    float _currentSpeedFactor = X1_SPEED_FACTOR_VALUE;
    bool _isActionCamRunning = false;
};

} // namespace Halberd
