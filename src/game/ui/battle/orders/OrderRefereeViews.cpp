/*
 * Connects the blue team's referee agents to the panels that the starting order view holds. The
 * base class finds the environment, waits for the battle model's signal, then hands the feedback
 * module of each blue referee to BindReferee, where a subclass attaches its own handler.
 * Destruction walks the referees again to detach them. From then on a tactic change lights a
 * letter and is dispatched as an event, while an efficiency level goes straight to its panel.
 */
#include "game/ui/battle/orders/OrderRefereeViews.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/orders/OrderPanelBehaviours.h"
#include "game/ui/battle/orders/StartingOrderView.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void AbstractOrderRefereeView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    _environment = worlds.GetEnvironment(0);
    // Without environment 0 the view takes the next one that is added, whatever its layer.
    if (!_environment) {
        _isEnvironmentAwaited = true;
        worlds.environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    _battleModel = GetTesselModel<BattleModel>(this);
    // Referees are bound when this signal fires, not here. The environment has to be known by
    // then, since BlueReferees is empty without it.
    _battleModel->supervisorsInstantiated.SetBound({this, &Self::OnSupervisorsInstantiated}, true);
}

void AbstractOrderRefereeView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The flag is true only while the handler is still bound, so a view that found its environment
    // leaves the manager alone.
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_battleModel) {
        _battleModel->supervisorsInstantiated.Unbind({this, &Self::OnSupervisorsInstantiated});
    }
    for (const Ref<FeedbackModule>& feedback : BlueReferees()) {
        BindReferee(*feedback, false);
    }
}

void AbstractOrderRefereeView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // Unbinding at the first call keeps environments added later from replacing this one.
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    _environment = worlds.GetEnvironment(layerId);
}

void AbstractOrderRefereeView::OnSupervisorsInstantiated()
{
    for (const Ref<FeedbackModule>& feedback : BlueReferees()) {
        BindReferee(*feedback, true);
    }
}

// Searches the agents anew on each call and stores nothing, so binding and unbinding each work on
// the referees present at that moment. Before an environment is known the list is empty and the
// callers' loops do nothing.
std::vector<Ref<FeedbackModule>> AbstractOrderRefereeView::BlueReferees() const
{
    std::vector<Ref<FeedbackModule>> referees;
    if (!_environment) {
        return referees;
    }
    for (const Ref<Quillon::Agent>& agent : _environment->Agents()) {
        if (agent->jobName != JobHelper::REFEREE || agent->teamName != TeamHelper::BLUE) {
            continue;
        }
        // A referee without a feedback module is left out, which lets callers dereference each
        // entry.
        if (const Ref<FeedbackModule> feedback = agent->GetModule<FeedbackModule>()) {
            referees.push_back(feedback);
        }
    }
    return referees;
}

void OrderTacticView::Describe(TypeBuilder<OrderTacticView>& type)
{
    type.Field("_startingOrderViewInstance", &Self::_startingOrderViewInstance).Required();
}

void OrderTacticView::OnCustomDestroy()
{
    // Hides the panel first, which also runs its hide callback. Both checks allow for a starting
    // view or a panel that is already gone.
    if (_startingOrderViewInstance && _startingOrderViewInstance->orderTacticInstance()) {
        _startingOrderViewInstance->orderTacticInstance()->DisablePanel();
    }
    AbstractOrderRefereeView::OnCustomDestroy();
}

void OrderTacticView::BindReferee(FeedbackModule& feedback, bool isBound)
{
    // Binding and unbinding pass the same object and method, so the second call matches the first.
    feedback.tacticChanged.SetBound({this, &Self::OnTacticChanged}, isBound);
}

void OrderTacticView::OnTacticChanged(int rankIndex)
{
    if (OrderTacticBehaviour* panel = _startingOrderViewInstance->orderTacticInstance()) {
        panel->Active(rankIndex);
    }
    // The event goes out even when there is no panel, and also for rank 0, for which Active does
    // nothing.
    Dispatch(New<OrderTacticEvent>(OrderTacticEvent::START_TACTIC, TeamHelper::BLUE, rankIndex));
}

void OrderEfficiencyView::Describe(TypeBuilder<OrderEfficiencyView>& type)
{
    type.Field("_startingOrderViewInstance", &Self::_startingOrderViewInstance).Required();
}

void OrderEfficiencyView::BindReferee(FeedbackModule& feedback, bool isBound)
{
    feedback.efficiencyAchieved.SetBound({this, &Self::OnEfficiencyAchieved}, isBound);
}

void OrderEfficiencyView::OnEfficiencyAchieved(int efficiency)
{
    // Without a panel the level is dropped, as this view keeps no copy.
    if (OrderEfficiencyBehaviour* panel = _startingOrderViewInstance->orderEfficiencyInstance()) {
        panel->AchieveEfficiency(efficiency);
    }
}

} // namespace Halberd
