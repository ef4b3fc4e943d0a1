/*
 * Ties one agent to one health bar. SetAgent finds the agent's modules, creates the bar from the
 * template, gives it its starting values and hands it to the feed, which passes on later changes.
 * After that the view itself handles only events around the bar: the battle starting, the
 * soldier's death, pausing, and a blackboard that arrives late. OnCustomDestroy takes back the
 * bindings that SetAgent made.
 */
#include "game/ui/battle/health/SoldierHealthBarView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BoundaryParser.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/battle/health/SoldierHealthBarBehaviour.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::BlackboardModule;
using Quillon::Environment;

namespace {

// Null while the agent has no blackboard module yet, which callers must expect.
Ref<SoldierConfig> SoldierConfigOf(const Agent& agent)
{
    const Ref<BlackboardModule> blackboard = agent.GetModule<BlackboardModule>();
    return blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
}

} // namespace

void SoldierHealthBarView::Describe(TypeBuilder<SoldierHealthBarView>& type)
{
    type.Field("boundariesConfigPath", &Self::_boundariesConfigPath);
    type.Field("soldierHealthBarTemplate", &Self::_soldierHealthBarTemplate);
    type.Field("opponentHealthColor", &Self::_opponentHealthColor);
}

void SoldierHealthBarView::SetAgent(Environment& environment, Agent& agent)
{
    // The first agent with a health module stays for good. _agent is set only after that module is
    // found, so a call that came too early can simply be repeated.
    if (_agent) {
        return;
    }
    const Ref<SoldierConfig> config = SoldierConfigOf(agent);
    if (config && config->id == SoldierConfigHelper::BOSS_ID) {
        return;
    }
    _healthModule = agent.GetModule<HealthModule>();
    if (!_healthModule) {
        // Nothing to show: a scenery agent, or a soldier still being assembled without its modules.
        return;
    }
    _environment = &environment;
    _agent = &agent;
    environment.paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    environment.resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
    _healthModule->killed.SetBound({this, &Self::OnKilled}, true);
    battleModel = GetTesselModel<BattleModel>(this);
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChange}, true);

    SceneObject& bar = Instantiate(*_soldierHealthBarTemplate, &Owner());
    _healthBarBehaviour = &bar.RequireComponent<HealthBarBehaviour>();
    TintOpponentBar(agent);
    // A bar made while the battle already runs would otherwise wait for the next wave to show.
    const bool isRunning = battleModel->BattleState() == BattleStateType::BATTLE_RUNNING;
    bar.SetActive(ApplicationModel::Mode() == ApplicationMode::SANDBOX || isRunning);
    if (isRunning) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    }

    std::vector<Boundary> boundaries;
    // If the file doesn't load, the list stays empty and the bar is made all the same.
    if (const Ref<TextAsset> file = GameAccessor::Assets().Load<TextAsset>(_boundariesConfigPath)) {
        BoundaryParser::Parse(file->Text(), boundaries);
    }
    // Comes before the feed is bound, so that the changes it passes on meet a bar that already has
    // its maximum and its starting health.
    _healthBarBehaviour->Init(_healthModule->MaxHealth(), _healthModule->Health(), std::move(boundaries));

    _shieldModule = agent.GetModule<ShieldModule>();
    _feed->Bind(*_healthModule, _shieldModule.Get(), *_healthBarBehaviour);

    // The soldier's id is needed for the tutorial key. Without a config yet, registration waits
    // for the blackboard module in OnModuleAdded.
    if (config) {
        RegisterTutorialElement(config->id);
    } else {
        agent.moduleAdded.SetBound({this, &Self::OnModuleAdded}, true);
    }
}

// Leaves the template's colour for the blue team, when no opponent colour is set, and for a bar of
// another class, where the cast gives null and there is no health layer to reach.
void SoldierHealthBarView::TintOpponentBar(const Agent& agent)
{
    auto* bar = Cast<SoldierHealthBarBehaviour>(_healthBarBehaviour.Get());
    if (agent.teamName == TeamHelper::BLUE || !_opponentHealthColor || !bar || !bar->healthBar) {
        return;
    }
    if (auto* layer = bar->healthBar->Owner().GetComponent<Engine::Image>()) {
        layer->SetColor(*_opponentHealthColor);
    }
}

void SoldierHealthBarView::RefreshHealthBar()
{
    // There is no bar before SetAgent has succeeded, nor for the boss.
    if (_healthBarBehaviour) {
        _healthBarBehaviour->Refresh();
    }
}

void SoldierHealthBarView::OnCustomDestroy()
{
    // The handles are checked one by one because SetAgent may have returned before setting them.
    // Some handlers may already have unbound themselves by now. The feed needs no check, since it
    // is created with the view.
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
    if (_agent) {
        _agent->moduleAdded.Unbind({this, &Self::OnModuleAdded});
    }
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnKilled});
    }
    _feed->Unbind();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    }
    _healthModule = nullptr;
    _shieldModule = nullptr;
    battleModel = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierHealthBarView::OnBattleStateChange(BattleStateType state)
{
    if (state != BattleStateType::BATTLE_RUNNING) {
        return;
    }
    // Needed only once: after this, a later wave can't bring back a bar that OnKilled has hidden.
    battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    if (_healthBarBehaviour) {
        _healthBarBehaviour->Owner().SetActive(true);
    }
}

void SoldierHealthBarView::OnKilled(HealthModule& module)
{
    module.killed.Unbind({this, &Self::OnKilled});
    if (_healthBarBehaviour) {
        // Hidden, not destroyed; the feed stays bound to the bar until the view goes.
        _healthBarBehaviour->Owner().SetActive(false);
    }
}

void SoldierHealthBarView::OnEnvironmentPaused(Environment&)
{
    if (_healthBarBehaviour) {
        // A SoldierHealthBarBehaviour then skips its waits, trails, effects and shake, and goes on
        // from the same amounts when the flag is cleared.
        _healthBarBehaviour->isPaused = true;
    }
}

void SoldierHealthBarView::OnEnvironmentResumed(Environment&)
{
    if (_healthBarBehaviour) {
        _healthBarBehaviour->isPaused = false;
    }
}

void SoldierHealthBarView::OnModuleAdded(Agent& agent, Quillon::AbstractModule& module)
{
    // The config lives on the blackboard, so other modules are passed over and the handler stays
    // bound. The first blackboard ends the wait, whether or not it holds a config.
    if (!Cast<BlackboardModule>(&module)) {
        return;
    }
    agent.moduleAdded.Unbind({this, &Self::OnModuleAdded});
    if (const Ref<SoldierConfig> config = SoldierConfigOf(agent)) {
        RegisterTutorialElement(config->id);
    }
}

void SoldierHealthBarView::RegisterTutorialElement(uint32_t soldierId)
{
    if (!_healthBarBehaviour) {
        return;
    }
    SceneObject& bar = _healthBarBehaviour->Owner();
    Engine::RectTransform* zone = bar.GetComponent<Engine::RectTransform>();
    TutorialElementView* element = bar.GetComponent<TutorialElementView>();
    if (!element) {
        // Set up before it is added: the element registers its key as soon as it may.
        const Ref<TutorialElementView> created = New<TutorialElementView>();
        created->prefix = TUTORIAL_PREFIX;
        created->isStatic = true;
        created->blink = true;
        created->hitZones = {zone};
        bar.AddComponent(created);
        element = created.Get();
    } else {
        element->prefix = TUTORIAL_PREFIX;
        element->isStatic = true;
        element->blink = true;
        // An element that came with the template keeps its own hit zones, and the bar is added to
        // them.
        element->hitZones.push_back(zone);
    }
    // Comes last in both cases, when the prefix and the hit zones are already in place.
    element->SetRef(soldierId);
}

} // namespace Halberd
