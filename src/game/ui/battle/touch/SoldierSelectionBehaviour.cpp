/*
 * Turns pointer events on a soldier's body into select and drag commands. Clicks and drag steps
 * both find the soldier through FindSoldier first, and do nothing while there is none or when it
 * is not a blue member.
 */
#include "game/ui/battle/touch/SoldierSelectionBehaviour.h"

#include "ai/runtime/controllers/AgentController.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"

namespace Halberd {

void SoldierSelectionBehaviour::OnStart()
{
    _battleSoldiersModel = GameAccessor::GetModel<BattleSoldiersModel>();
}

SoldierAgent* SoldierSelectionBehaviour::FindSoldier()
{
    // The agent may not be filed as a soldier when the body starts, so the lookup runs again on
    // each event until it succeeds, and the result is then kept.
    if (_soldierAgent) {
        return _soldierAgent.Get();
    }
    const auto* controller = Owner().GetComponent<Quillon::AgentController>();
    if (!_battleSoldiersModel || !controller || !controller->agent) {
        return nullptr;
    }
    _soldierAgent = _battleSoldiersModel->GetSoldierAgent(controller->agent->id);
    return _soldierAgent.Get();
}

void SoldierSelectionBehaviour::OnPointerClick(const Engine::PointerEvent&)
{
    SoldierAgent* soldier = FindSoldier();
    if (soldier && soldier->IsBlueMember()) {
        GameAccessor::Dispatch(SelectSoldierCommand(soldier));
    }
}

void SoldierSelectionBehaviour::OnBeginDrag(const Engine::PointerEvent& event)
{
    SendDrag(DraggingState::DragStarted, event);
}

void SoldierSelectionBehaviour::OnDrag(const Engine::PointerEvent& event)
{
    SendDrag(DraggingState::Dragging, event);
}

void SoldierSelectionBehaviour::OnEndDrag(const Engine::PointerEvent& event)
{
    SendDrag(DraggingState::DragEnded, event);
}

void SoldierSelectionBehaviour::SendDrag(DraggingState state, const Engine::PointerEvent& event)
{
    SoldierAgent* soldier = FindSoldier();
    if (!soldier || !soldier->IsBlueMember()) {
        return;
    }
    // The state is the index, so its values must stay within 0 to 2; at() throws on others. A
    // later Dragging event overwrites the one before it, even if that command still waits.
    Engine::PointerEvent& kept = _pointerEvents.at(static_cast<size_t>(state));
    kept = event;
    GameAccessor::Dispatch(SoldierDragCommand(soldier, state, &kept));
}

} // namespace Halberd
