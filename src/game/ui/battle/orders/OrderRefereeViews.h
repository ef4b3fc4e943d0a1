#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class BattleModel;
class FeedbackModule;
class StartingOrderView;

/// The base of the views that pass the player's referee's reports to the order panels. The referee is the team's
/// agent of the job "Referee", which runs its orders.
class AbstractOrderRefereeView : public VantorComplientView
{
    DECLARE_TYPE(AbstractOrderRefereeView, VantorComplientView);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// Binds or unbinds the feedback module of a referee.
    virtual void BindReferee(FeedbackModule& feedback, bool isBound) = 0;

    Handle<StartingOrderView> _startingOrderViewInstance;
    Handle<Quillon::Environment> _environment;
    Handle<BattleModel> _battleModel;

private:
    void OnEnvironmentAdded(int layerId);
    void OnSupervisorsInstantiated();
    /// The player's referees that have a feedback module; none without a world.
    std::vector<Ref<FeedbackModule>> BlueReferees() const;

    bool _isEnvironmentAwaited = false;
};

/// Lights the tactic of the rank that the referee starts, and has the orders model count it.
class OrderTacticView final : public AbstractOrderRefereeView
{
    DECLARE_TYPE(OrderTacticView, AbstractOrderRefereeView);

public:
    static void Describe(TypeBuilder<OrderTacticView>& type);

private:
    void OnCustomDestroy() override;
    void BindReferee(FeedbackModule& feedback, bool isBound) override;
    void OnTacticChanged(int rankIndex);
};

/// Passes the efficiency that the referee reports to the efficiency panel.
class OrderEfficiencyView final : public AbstractOrderRefereeView
{
    DECLARE_TYPE(OrderEfficiencyView, AbstractOrderRefereeView);

public:
    static void Describe(TypeBuilder<OrderEfficiencyView>& type);

private:
    void BindReferee(FeedbackModule& feedback, bool isBound) override;
    void OnEfficiencyAchieved(int efficiency);
};

} // namespace Halberd
