/*
 * Builds one soldier's order button and keeps it in step with the soldier's modules. SetAgent
 * creates the button and hands the agent's modules to BindModule, whose subscriptions then drive
 * the lock, the readiness and the statuses. Taps go the other way: OnButtonClicked either channels
 * the active ability through the ability module or toggles auto cast through a tag on the
 * archetype module. The module handlers use _soldierOrderButton unchecked, so the button has to
 * exist before a module is bound.
 */
#include "game/ui/battle/orders/SoldierOrderButtonView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/tutorial/TutorialInputCommands.h"

namespace Halberd {

namespace {

/// The small portrait of the soldier's portrait sheet.
constexpr int PORTRAIT_SUBASSET = 1;

} // namespace

void SoldierOrderButtonView::Describe(TypeBuilder<SoldierOrderButtonView>& type)
{
    type.Field("soldierOrderButtonTemplate", &Self::_soldierOrderButtonTemplate).Required();
}

void SoldierOrderButtonView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    _soldierOrdersModel = GetTesselModel<SoldierOrdersModel>(this);
}

// Unbind reads _agent, which the base class holds, so it runs ahead of the base's own teardown.
void SoldierOrderButtonView::OnCustomDestroy()
{
    Unbind();
    AbstractSoldierView::OnCustomDestroy();
}

// Expects the soldier config to be set beforehand, since the portrait is read from it once, here.
void SoldierOrderButtonView::SetAgent(Quillon::Environment& environment, Quillon::Agent& agent)
{
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    SceneObject& button = Instantiate(*_soldierOrderButtonTemplate, &Owner());
    _soldierOrderButton = button.GetComponentInChildren<HB_SelectSoldierOrderButton>(Inactive::INCLUDE);
    const std::string portrait = _soldierConfig ? _soldierConfig->portrait : std::string();
    _soldierOrderButton->Init(Assets().LoadSubassetByIndex<Sprite>(portrait, PORTRAIT_SUBASSET,
                                                                   AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
                              Owner());

    for (const Ref<Quillon::AbstractModule>& module : agent.Modules()) {
        BindModule(*module);
    }
    // Modules may arrive after the agent. With an archetype and an ability module present but no
    // status module, the view stays subscribed until OnModuleAdded has seen the third.
    if (!_archetypeModule || !_abilityModule || !_statusModule) {
        agent.moduleAdded.SetBound({this, &Self::OnModuleAdded}, true);
    }
}

void SoldierOrderButtonView::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    BindModule(module);
    if (_archetypeModule && _abilityModule && _statusModule) {
        agent.moduleAdded.Unbind({this, &Self::OnModuleAdded});
    }
}

// Takes the first module of a kind and ignores later ones: overwriting the handle would leave
// Unbind no way to reach the first module's subscriptions.
void SoldierOrderButtonView::BindModule(Quillon::AbstractModule& module)
{
    if (auto* archetype = dynamic_cast<Quillon::ArchetypeModule*>(&module); archetype && !_archetypeModule) {
        _archetypeModule = archetype;
        archetype->ruleChanged.SetBound({this, &Self::OnRuleChanged}, true);
    } else if (auto* abilities = dynamic_cast<AbilityModule*>(&module); abilities && !_abilityModule) {
        _abilityModule = abilities;
        abilities->abilityChannelStarted.SetBound({this, &Self::OnAbilityChannelStarted}, true);
        abilities->abilityCooldownEnded.SetBound({this, &Self::OnAbilityCooldownEnded}, true);
    } else if (auto* statuses = dynamic_cast<StatusModule*>(&module); statuses && !_statusModule) {
        _statusModule = statuses;
        statuses->statusAdded.SetBound({this, &Self::OnStatusAdded}, true);
        statuses->statusEnded.SetBound({this, &Self::OnStatusEnded}, true);
    }
}

// Checks the handles one by one, since destruction can come before SetAgent or while some modules
// are still awaited.
void SoldierOrderButtonView::Unbind()
{
    if (_agent) {
        _agent->moduleAdded.Unbind({this, &Self::OnModuleAdded});
    }
    if (_archetypeModule) {
        _archetypeModule->ruleChanged.Unbind({this, &Self::OnRuleChanged});
    }
    if (_abilityModule) {
        _abilityModule->abilityChannelStarted.Unbind({this, &Self::OnAbilityChannelStarted});
        _abilityModule->abilityCooldownEnded.Unbind({this, &Self::OnAbilityCooldownEnded});
    }
    if (_statusModule) {
        _statusModule->statusAdded.Unbind({this, &Self::OnStatusAdded});
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
}

// The comparison is strict: with ABILITY_RULE_PRIORITY at 5, a rule of priority 6 locks the
// button, while one of priority 5 unlocks it, as does a null rule.
void SoldierOrderButtonView::OnRuleChanged(Quillon::ArchetypeModule&, Quillon::ArchetypeRule* rule)
{
    if (rule && rule->priority > ABILITY_RULE_PRIORITY) {
        _soldierOrderButton->Lock();
    } else {
        _soldierOrderButton->Unlock();
    }
}

void SoldierOrderButtonView::OnAbilityCooldownEnded(AbilityModule& module, const AbilityConfig& config)
{
    if (config.mode != AbilityMode::ACTIVE) {
        return;
    }
    // A cooldown may end on a dead soldier, whose button must stay unready. A missing owner or
    // health module counts as not alive here.
    const Ref<HealthModule> health = module.owner ? module.owner->GetModule<HealthModule>() : nullptr;
    if (health && health->IsAlive()) {
        _soldierOrderButton->Ready(true);
    }
}

void SoldierOrderButtonView::OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig& config)
{
    if (config.mode != AbilityMode::ACTIVE) {
        return;
    }
    // The button goes unready whether the player or the soldier itself started the cast. The
    // spotlight is kept to casts made while the button is off auto.
    _soldierOrderButton->Ready(false);
    if (!_soldierOrderButton->OnAuto()) {
        spotlight(true, module.owner.Get());
    }
}

void SoldierOrderButtonView::OnStatusAdded(StatusModule&, StatusKind status, float)
{
    _soldierOrderButton->SetStatus(status);
}

void SoldierOrderButtonView::OnStatusEnded(StatusModule&, StatusKind status)
{
    _soldierOrderButton->RemoveStatus(status);
}

void SoldierOrderButtonView::OnButtonClicked(const PointerEvent&)
{
    Dispatch(PressTutorialInputCommand{.pressed = &Owner()});
    HB_SelectSoldierOrderButton& button = *_soldierOrderButton;
    if (button.IsReady()) {
        // Readiness is dropped before the channel starts, so a second tap that comes before the
        // next cooldown end goes to the auto toggle instead of casting again.
        button.Ready(false);
        if (_archetypeModule) {
            _archetypeModule->AddTag(AbilityHelper::ACTIVE_ABILITY_TAG);
        }
        if (_abilityModule) {
            _abilityModule->ChannelByMode(AbilityMode::ACTIVE);
        }
        return;
    }
    if (!_soldierOrdersModel || !_soldierOrdersModel->disableIndividualAuto) {
        SetAuto();
    }
}

// The button holds the state and the archetype tag mirrors it: a button off auto gives isAuto
// true, so the tag is added and the button switched on. Without an archetype module the button
// still flips, but no tag changes.
void SoldierOrderButtonView::SetAuto()
{
    HB_SelectSoldierOrderButton& button = *_soldierOrderButton;
    const bool isAuto = !button.OnAuto();
    if (_archetypeModule) {
        if (isAuto) {
            _archetypeModule->AddTag(AbilityHelper::AUTO_CAST_TAG);
        } else {
            _archetypeModule->RemoveTag(AbilityHelper::AUTO_CAST_TAG);
        }
    }
    button.SetAuto(isAuto);
}

} // namespace Halberd
