/*
 * Builds a hidden information panel for one soldier and shows or hides it as orders and manual
 * abilities look for a target; a second view adds a name label. The models are fetched in
 * OnCustomTesselReady, and SetAgent then binds the events and builds the panel from the soldier's
 * configuration, progression and status. From there the event handlers only switch the panel on or
 * off through Show, which does nothing if no panel was built. OnCustomDestroy undoes the bindings.
 */
#include "game/ui/battle/canvases/SoldierInfoView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/ui/battle/canvases/SoldierInfoBehaviour.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::AgentSet;
using Quillon::Environment;

namespace {

// Null when the agent has no blackboard, so callers must check the result.
Ref<SoldierConfig> ConfigOf(const Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    return blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
}

Ref<SoldierProgression> FindById(const std::vector<Ref<SoldierProgression>>& progressions, uint32_t soldierId)
{
    for (const Ref<SoldierProgression>& progression : progressions) {
        // Empty entries are skipped, and the first match wins.
        if (progression && progression->soldierId == soldierId) {
            return progression;
        }
    }
    return nullptr;
}

} // namespace

void SoldierInfoView::Describe(TypeBuilder<SoldierInfoView>& type)
{
    type.Field("infoTemplate", &Self::_infoTemplate).Required();
}

void SoldierInfoView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    _battlesConfig = GetModel<BattlesConfigModel>();
    _itemsConfig = GetModel<ItemsConfigModel>();
    _soldiersConfig = GetModel<SoldiersConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _guildModel = GetModel<GuildModel>();
}

void SoldierInfoView::SetAgent(Environment& environment, Agent& agent)
{
    // The first agent stays for the life of the view. A second call would otherwise build another
    // panel and leave the bindings and the panel describing different soldiers.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    // The models must have been fetched by now: without the orders model nothing is bound, and
    // without the battle model FindProgression yields nothing and no panel is made.
    if (_ordersModel) {
        _ordersModel->candidatesChanged.SetBound({this, &Self::OnCandidatesChanged}, true);
        _ordersModel->manualAbilityCandidatesChanged.SetBound({this, &Self::OnCandidatesChanged}, true);
        _ordersModel->mainAgentChanged.SetBound({this, &Self::OnMainAgentChanged}, true);
        _ordersModel->orderTargetSelected.SetBound({this, &Self::OnOrderTargetSelected}, true);
        _ordersModel->orderTargetUnselected.SetBound({this, &Self::OnOrderTargetUnselected}, true);
        _ordersModel->manualAbilityCompleted.SetBound({this, &Self::OnManualAbilityCompeled}, true);
        // Covers the blue orders that exist at this moment; one added to the model later is not
        // bound here.
        for (const Ref<OrderConfig>& config : _ordersModel->teamToConfigs.GetOr(TeamHelper::BLUE, {})) {
            if (const Ref<Order> order = _ordersModel->FindOrder(TeamHelper::BLUE, config->id)) {
                order->stateChanged.SetBound({this, &Self::OnOrderStateChanged}, true);
            }
        }
    }
    BuildPanel();
}

void SoldierInfoView::OnCustomDestroy()
{
    // Mirrors the bindings made in SetAgent, so an event added there needs its counterpart here.
    // It has to run before the model's handle is cleared below.
    if (_ordersModel) {
        _ordersModel->candidatesChanged.Unbind({this, &Self::OnCandidatesChanged});
        _ordersModel->manualAbilityCandidatesChanged.Unbind({this, &Self::OnCandidatesChanged});
        _ordersModel->mainAgentChanged.Unbind({this, &Self::OnMainAgentChanged});
        _ordersModel->orderTargetSelected.Unbind({this, &Self::OnOrderTargetSelected});
        _ordersModel->orderTargetUnselected.Unbind({this, &Self::OnOrderTargetUnselected});
        _ordersModel->manualAbilityCompleted.Unbind({this, &Self::OnManualAbilityCompeled});
        for (const Ref<OrderConfig>& config : _ordersModel->teamToConfigs.GetOr(TeamHelper::BLUE, {})) {
            if (const Ref<Order> order = _ordersModel->FindOrder(TeamHelper::BLUE, config->id)) {
                order->stateChanged.Unbind({this, &Self::OnOrderStateChanged});
            }
        }
    }
    _battleModel = nullptr;
    _ordersModel = nullptr;
    _config = nullptr;
    _soldierInfoBehaviour = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

// Chooses the source of the soldier's level. The sandbox uses the current wave for both teams;
// otherwise blue soldiers come from the picked ones, and their opponents from the PvP or guild
// match, or from the wave in other modes. Null means that the soldier gets no panel.
Ref<SoldierProgression> SoldierInfoView::FindProgression() const
{
    if (!_config || !_battleModel) {
        return nullptr;
    }
    const auto waveProgressions = [this] {
        // The helper takes all four by reference, so if one is missing the list is empty and the
        // search finds nothing.
        if (!_soldiersConfig || !_battlesConfig || !_itemsConfig || !_battleModel->CurrentConfig()) {
            return std::vector<Ref<SoldierProgression>>();
        }
        return SoldierLoadoutConfigHelper::GetCurrentWaveSoldierProgressions(*_battleModel, *_soldiersConfig,
                                                                             *_battlesConfig, *_itemsConfig);
    };
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        return FindById(waveProgressions(), _config->id);
    }
    if (_agent->teamName == TeamHelper::BLUE) {
        return FindById(_battleModel->pickedSoldierProgressions, _config->id);
    }
    const Ref<BattleContext> context = _teamDeployment ? _teamDeployment->CurrentBattleContext() : nullptr;
    // Without a battle context the default mode applies, which leads to the wave's soldiers.
    const GameMode mode = context ? context->mode : GameMode::DEFAULT;
    Ref<PvpMatch> match;
    if (mode == GameMode::PVP && _pvpModel) {
        match = _pvpModel->CurrentMatch();
    } else if (mode == GameMode::GUILD_PVP && _guildModel) {
        match = _guildModel->CurrentMatch();
    } else {
        return FindById(waveProgressions(), _config->id);
    }
    // In a match mode whose model exists, a missing match or an unlisted soldier gives null; the
    // wave is not tried instead.
    return match ? match->soldiers.GetOr(_config->id, nullptr) : nullptr;
}

std::string SoldierInfoView::StatusText() const
{
    const BattleConfig* battle = _battleModel ? _battleModel->CurrentConfig().Get() : nullptr;
    const int wave = _battleModel ? _battleModel->WaveIndex() : 0;
    // Blue soldiers have no status. The check on the wave also protects the index into `soldiers`
    // below.
    if (_agent->teamName == TeamHelper::BLUE || !battle || wave >= static_cast<int>(battle->soldiers.size())) {
        return {};
    }
    // An enemy listed twice in its wave has the rank of its first listing.
    const std::vector<uint32_t>& listed = battle->soldiers[wave];
    const auto first = std::ranges::find(listed, _config->id);
    int status = EnemyStatus::NORMAL;
    if (first != listed.end() && wave < static_cast<int>(battle->statuses.size())) {
        const auto index = static_cast<size_t>(first - listed.begin());
        const std::vector<int>& statuses = battle->statuses[wave];
        // The statuses run parallel to the listed soldiers but may be shorter. With soldiers 7 and
        // 9 listed and a single status, soldier 9 has index 1, counts as normal and gets an empty
        // text.
        status = index < statuses.size() ? statuses[index] : EnemyStatus::NORMAL;
    }
    if (status == EnemyStatus::BOSS) {
        return "TAG_BOSS"_key.ToUpper();
    }
    if (status == EnemyStatus::ELITE) {
        return "TAG_ELITE"_key.ToUpper();
    }
    return {};
}

void SoldierInfoView::BuildPanel()
{
    // Must precede FindProgression and StatusText, which both read `_config`. A progression is
    // found only when there is a configuration, so the code after the check can use it freely.
    _config = ConfigOf(*_agent);
    const Ref<SoldierProgression> progression = FindProgression();
    if (!progression) {
        return;
    }
    const std::string level = "LABEL_LEVEL"_key.ToUpper() + std::to_string(progression->soldierLevel);
    Ref<Engine::Sprite> role;
    // A soldier missing from the configuration model still gets a panel, with a null sprite for
    // its role.
    if (_soldiersConfig && _soldiersConfig->soldiersById.Contains(_config->id)) {
        role = Assets().Load<Engine::Sprite>(_soldiersConfig->GetSoldierRole(_config->id).icon);
    }
    SceneObject& panel = Instantiate(*_infoTemplate, &Owner());
    _soldierInfoBehaviour = &panel.RequireComponent<SoldierInfoBehaviour>();
    _soldierInfoBehaviour->Initialize(role, level, StatusText());
    // Stays hidden until one of the events bound in SetAgent shows it.
    panel.SetActive(false);
}

bool SoldierInfoView::IsAmong(const AgentSet* candidates) const
{
    if (!candidates || !_agent) {
        return false;
    }
    const Quillon::AgentList& agents = candidates->Agents();
    // Compares the agents themselves, not their ids.
    return std::ranges::any_of(agents, [this](const Ref<Agent>& agent) { return agent == _agent; });
}

void SoldierInfoView::Show(bool isShown)
{
    if (_soldierInfoBehaviour) {
        _soldierInfoBehaviour->Owner().SetActive(isShown);
    }
}

void SoldierInfoView::OnCandidatesChanged(AgentSet* candidates)
{
    // Being left out of the candidates does not hide a panel that is already showing; hiding is
    // left to the handlers below.
    if (IsAmong(candidates)) {
        Show(true);
    }
}

void SoldierInfoView::OnMainAgentChanged(std::string_view team, uint32_t)
{
    if (team == TeamHelper::BLUE) {
        Show(false);
    }
}

void SoldierInfoView::OnOrderTargetSelected(uint32_t agentId)
{
    // The chosen soldier's panel stays as it is while the others disappear.
    // OnOrderTargetUnselected brings them back for those still among the candidates.
    if (_agent && agentId != _agent->id) {
        Show(false);
    }
}

void SoldierInfoView::OnOrderTargetUnselected(AgentSet* candidates)
{
    if (IsAmong(candidates)) {
        Show(true);
    }
}

void SoldierInfoView::OnManualAbilityCompeled(bool)
{
    Show(true);
}

void SoldierInfoView::OnOrderStateChanged(const OrderConfig&, OrderState state)
{
    // Asks about all blue orders, not just the one that changed, so an order that ends while
    // another is playing does not hide the panel. Reaching target validation hides it in either
    // case.
    const bool isPlaying = _ordersModel && _ordersModel->IsAnyOrderPlayingForTeam(TeamHelper::BLUE);
    if (!isPlaying || state == OrderState::TARGET_VALIDATION) {
        Show(false);
    }
}

void SoldierNameView::Describe(TypeBuilder<SoldierNameView>& type)
{
    type.Field("IS_SOLDIER_NAME_ENHANCED", &Self::IS_SOLDIER_NAME_ENHANCED);
    type.Field("nameTemplate", &Self::_nameTemplate).Required();
}

void SoldierNameView::SetAgent(Environment& environment, Agent& agent)
{
    // With the flag off not even the agent is stored, and no label is created. Once an agent is
    // set, later calls are ignored, so there is a single label.
    if (!IS_SOLDIER_NAME_ENHANCED || _agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    const Ref<SoldierConfig> config = ConfigOf(agent);
    SceneObject& name = Instantiate(*_nameTemplate, &Owner());
    _nameBehaviour = &name.RequireComponent<SoldierNameBehaviour>();
    // A soldier without a configuration still gets its label, with an empty name.
    _nameBehaviour->SetSoldierName(config ? config->EditorName() : std::string());
}

} // namespace Halberd
