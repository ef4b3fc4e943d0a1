#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/data/orders/OrderState.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

namespace Quillon {
class Agent;
class AbstractModule;
class ArchetypeModule;
class Environment;
} // namespace Quillon

namespace Vantor {
class StateController;
}

namespace Halberd {

class BattleCinematicModel;
class BattleModel;
class Order;
class OrderConfig;
class OrdersModel;

/// Holds while the battle is in the state that `item` names.
class BattleStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(BattleStateLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleStateChanged(BattleStateType state);

    std::optional<BattleStateType> _state;
    Handle<BattleModel> _battleModel;
};

/// Holds once the last wave is won ("RESULT_WIN") or lost ("RESULT_LOSE").
class BattleResultLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(BattleResultLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleWonUpdated(bool won);

    bool _expectsWin = true;
    Handle<BattleModel> _battleModel;
};

/// Holds while the battle runs the wave of `item`, counted from 1; between waves it keeps its state.
class WaveLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(WaveLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleStateChanged(BattleStateType state);

    int _waveNumber = 0;
    Handle<BattleModel> _battleModel;
};

/// Holds while the battle runs and the player's order of the type `item` is in the state of `value`.
class OrderStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(OrderStateLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnApplicationStateChanged(StateController* from, StateController& to);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void BindOrder();
    void EvaluateOrder();

    uint32_t _orderId = 0;
    std::optional<OrderState> _state;
    Handle<OrdersModel> _ordersModel;
    Handle<Order> _order;
};

/// Holds once any agent of the battle's world carries the tag `item`; it never goes back.
class CombatStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(CombatStateLogic, TutorialRuntimeTriggerBase);

private:
    static constexpr int BATTLE_LAYER = 0;

    void StartListening() override;
    void StopListening() override;

    void OnEnvironmentAdded(int layerId);
    void WatchWorld(Quillon::Environment& world);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void WatchModule(Quillon::ArchetypeModule& module);
    void CheckModule(Quillon::ArchetypeModule& module);
};

/// Holds once the cinematic of an ability of the soldier of `item` has played, or of any soldier's when it is empty.
class SoldierCinematicLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(SoldierCinematicLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnCinematicTriggered(uint32_t soldierId);

    Handle<BattleCinematicModel> _cinematicModel;
};

} // namespace Halberd
