#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

class BattlePauseService;
class OrdersModel;

// The controllers of the live orders of both teams, which the order bar and the deployment screens drive.

/// Gives the player's team its selected orders and tactics, as the current battle's loadout holds them.
class InitializeOrderSelectionController final : public Tessel::AbstractController
{
    DECLARE_TYPE(InitializeOrderSelectionController, AbstractController);

private:
    void Execute() override;
};

/// Sets or lifts locks on a team's order.
class LockOrderController final : public Tessel::AbstractController
{
    DECLARE_TYPE(LockOrderController, AbstractController);

private:
    void Execute() override;
};

/// Moves a team's order to another state.
class ChangeOrderStateController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ChangeOrderStateController, AbstractController);

private:
    void Execute() override;
};

/// Confirms the target of a team's playing order, or makes a candidate its main agent and lets the battle run on.
class SetOrderTargetController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SetOrderTargetController, AbstractController);

private:
    void CreationComplete() override;
    void Execute() override;
    void SetTarget(const std::string& team, uint32_t targetId);

    Handle<OrdersModel> _ordersModel;
    Handle<BattlePauseService> _pauseService;
};

/// Counts the tactic of a rank of a team's playing order.
class StartOrderTacticController final : public Tessel::AbstractController
{
    DECLARE_TYPE(StartOrderTacticController, AbstractController);

private:
    void Execute() override;
};

/// Remembers which order slot of the loadout the player is choosing for.
class SelectOrderIndexController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SelectOrderIndexController, AbstractController);

private:
    void Execute() override;
};

/// Keeps the tactics chosen for an order. A choice made for one of the linked modes holds for all of them.
class SelectOrderTacticController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SelectOrderTacticController, AbstractController);

private:
    void Execute() override;
};

/// Keeps the order bar's report of how the player steered the soldiers.
class SoldierOrdersController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SoldierOrdersController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
