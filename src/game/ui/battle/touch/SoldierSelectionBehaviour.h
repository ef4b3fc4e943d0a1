#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/data/ui/DraggingState.h"

#include <array>

namespace Halberd {

class BattleSoldiersModel;
class SoldierAgent;

/// Sits on a soldier's body, beside its collider, and turns the player's taps and drags on one of his own soldiers
/// into the commands that select it and drag it.
class SoldierSelectionBehaviour final : public Component, public Engine::PressHandler, public Engine::DragHandler
{
    DECLARE_TYPE(SoldierSelectionBehaviour, Component);

public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnStart() override;

    /// Empty until the body's agent has been filed as a soldier.
    SoldierAgent* FindSoldier();
    void SendDrag(DraggingState state, const Engine::PointerEvent& event);

    Handle<BattleSoldiersModel> _battleSoldiersModel;
    Ref<SoldierAgent> _soldierAgent;

    /// The queued commands point at these until they run, one for each step of a drag.
    std::array<Engine::PointerEvent, 3> _pointerEvents;
};

} // namespace Halberd
