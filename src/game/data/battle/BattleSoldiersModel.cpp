/*
 * Tracks the soldiers alive in a battle, by agent id and by team, along with the selection, the
 * speed and the action camera. AddAgent and RemoveAgent keep the id table and the two team lists
 * in step, and update them before raising any signal, so listeners see the new line-up. A removal
 * that leaves a team empty also announces its annihilation.
 */
#include "game/data/battle/BattleSoldiersModel.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/PrefHelper.h"

#include <fmt/format.h>

namespace Halberd {

Ref<SoldierAgent> BattleSoldiersModel::AddAgent(Quillon::Agent& agent, Ref<SoldierConfig> config,
                                                Quillon::Environment& environment)
{
    // A replaced entry would stay in its team for ever, and the wave would never end.
    if (const Ref<SoldierAgent> replaced = GetSoldierAgent(agent.id)) {
        // The replaced soldier is taken from both lists because his team is not checked, and no
        // removal signal is raised for him.
        RemoveFirst(_blueSoldiers, replaced);
        RemoveFirst(_redSoldiers, replaced);
    }
    const auto soldier = New<SoldierAgent>(std::move(config), &agent, &environment);
    // Asked once, so the list and the signal below cannot disagree about the team.
    const bool isBlue = soldier->IsBlueMember();
    _aliveSoldiersById.Set(agent.id, soldier);
    (isBlue ? _blueSoldiers : _redSoldiers).push_back(soldier);
    (isBlue ? blueTeamChanged : redTeamChanged).Execute(*soldier);
    agentAdded.Execute(*soldier);
    return soldier;
}

Ref<SoldierAgent> BattleSoldiersModel::RemoveAgent(const Quillon::Agent& agent)
{
    // This Ref keeps the soldier at hand for the listeners and the caller after the table and the
    // list have dropped him.
    const Ref<SoldierAgent> soldier = GetSoldierAgent(agent.id);
    if (!soldier) {
        LiveLogger::LogError(fmt::format("Agent {} not found.", agent.id));
        return nullptr;
    }
    _aliveSoldiersById.Remove(agent.id);
    // A soldier not found among the Blue ones is treated as Red.
    if (RemoveFirst(_blueSoldiers, soldier)) {
        blueTeamChanged.Execute(*soldier);
    } else {
        RemoveFirst(_redSoldiers, soldier);
        redTeamChanged.Execute(*soldier);
    }
    agentRemoved.Execute(*soldier);

    if (_blueSoldiers.empty() || _redSoldiers.empty()) {
        // Set before the signal so that its listeners can read who fell last. If both lists are
        // empty, Blue is the team named.
        lastVictim = soldier;
        teamAnnihilated.Execute(_blueSoldiers.empty() ? TeamHelper::BLUE : TeamHelper::RED);
    }
    return soldier;
}

Ref<SoldierAgent> BattleSoldiersModel::GetBlueAgent(const SoldierConfig* config) const
{
    for (const Ref<SoldierAgent>& soldier : _blueSoldiers) {
        // Matches by the configuration's id, not by its address, and returns the first match. A
        // null configuration finds nobody.
        if (config && soldier->soldierConfig->id == config->id) {
            return soldier;
        }
    }
    return nullptr;
}

bool BattleSoldiersModel::AssignSoldierCanvas(Quillon::AgentId id, SceneObject& canvas)
{
    const Ref<SoldierAgent> soldier = GetSoldierAgent(id);
    if (!soldier) {
        return false;
    }
    soldier->soldierCanvas = &canvas;
    soldierCanvasAdded.Execute(*soldier);
    return true;
}

void BattleSoldiersModel::SetSelection(Ref<SoldierAgent> soldier, bool notify)
{
    // Copied rather than moved, as the signal below still needs it. An empty Ref clears the
    // selection, and listeners then receive null.
    _currentSelection = soldier;
    if (notify) {
        soldierSelectionChanged.Execute(soldier.Get());
    }
}

bool BattleSoldiersModel::IsSpeedX2Enable()
{
    // Reads the stored preference, not the factor in use.
    return Global<Preferences>().GetInt(PrefHelper::BATTLE_SPEED_UP) > 0;
}

void BattleSoldiersModel::ModifySpeedFactor(bool isX2Enabled)
{
    _currentSpeedFactor = isX2Enabled ? X2_SPEED_FACTOR_VALUE : X1_SPEED_FACTOR_VALUE;
    Global<Preferences>().SetInt(PrefHelper::BATTLE_SPEED_UP, isX2Enabled ? 1 : 0);
    onSpeedFactorChanged.Execute();
}

void BattleSoldiersModel::NotifyActionCamBegin(bool showBossInterface)
{
    // The flag changes before the signal, so listeners already see the camera as running.
    _isActionCamRunning = true;
    onActionCamBegin.Execute(showBossInterface);
}

void BattleSoldiersModel::NotifyActionCamEnd(bool showBossInterface)
{
    _isActionCamRunning = false;
    onActionCamEnd.Execute(showBossInterface);
}

// Drops the soldiers, the selection and the last victim without raising a signal. The speed factor
// and the camera flag are left as they are.
void BattleSoldiersModel::Clear()
{
    _currentSelection.Reset();
    _aliveSoldiersById.Clear();
    _blueSoldiers.clear();
    _redSoldiers.clear();
    lastVictim.Reset();
}

} // namespace Halberd
