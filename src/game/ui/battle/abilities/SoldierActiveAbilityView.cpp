/*
 * Turns the events of a soldier's modules, of the environment and of the team's mana queue into
 * calls on two child widgets, a channel and a gauge. SetAgent spawns the widgets and binds the
 * handlers, while OnCustomTesselReady binds the mana queue on its own. The handlers hold no
 * ability state: they ask the modules for durations, times and readiness, and pass the answers on.
 * Unbind drops the subscriptions both when the soldier is killed and when the view is destroyed.
 */
#include "game/ui/battle/abilities/SoldierActiveAbilityView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"
#include "game/ui/battle/abilities/SoldierAbilityGaugeBehaviour.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;

void SoldierActiveAbilityView::Describe(TypeBuilder<SoldierActiveAbilityView>& type)
{
    type.Field("soldierAbilityChannelTemplate", &Self::_soldierAbilityChannelTemplate).Required();
    type.Field("soldierAbilityGaugeTemplate", &Self::_soldierAbilityGaugeTemplate).Required();
}

// The queue handler bound here does nothing until SetAgent has set the agent and the gauge, so the
// two methods may run in either order.
void SoldierActiveAbilityView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    abilityModel = GetModel<AbilityModel>();
    if (abilityModel) {
        // Unbinding first keeps a single subscription if this method runs again; two would handle
        // each queue change twice.
        abilityModel->manaQueueUpdated.Unbind({this, &Self::manaQueueUpdatedHandler});
        abilityModel->manaQueueUpdated.Bind({this, &Self::manaQueueUpdatedHandler});
    }
}

Ref<Engine::Sprite> SoldierActiveAbilityView::LoadIcon(const std::string& spritePath)
{
    // An empty path gives no sprite at all, and the fallback image is used only with a path that
    // was really asked for.
    if (spritePath.empty()) {
        return nullptr;
    }
    return Assets().Load<Engine::Sprite>(spritePath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

void SoldierActiveAbilityView::SetAgent(Environment& environment, Agent& agent)
{
    // The view keeps its first agent. A second pass would spawn another channel and gauge and
    // leave the first pair without an owner handle here.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;

    SceneObject& channel = Instantiate(*_soldierAbilityChannelTemplate, &Owner());
    _abilityChannelBehaviour = &channel.RequireComponent<SoldierAbilityChannelBehaviour>();
    // A portrait channel shows its icon from the start, so it is filled now with the first ACTIVE
    // ability of the soldier: with configs PASSIVE, ACTIVE, ACTIVE the second one gives the icon.
    // Without a soldier config or an ACTIVE ability the icon is set to null. Any other channel
    // starts hidden.
    if (_abilityChannelBehaviour->portraitChannel) {
        _abilityChannelBehaviour->ResetChannel();
        Ref<Engine::Sprite> icon;
        for (const Ref<AbilityConfig>& config :
             _soldierConfig ? _soldierConfig->abilityConfigs : std::vector<Ref<AbilityConfig>>{}) {
            if (config->mode == AbilityMode::ACTIVE) {
                icon = LoadIcon(config->spritePath);
                break;
            }
        }
        _abilityChannelBehaviour->SetIcon(icon);
    } else {
        channel.SetActive(false);
    }

    SceneObject& gauge = Instantiate(*_soldierAbilityGaugeTemplate, &Owner());
    abilityGaugeObject = &gauge;
    _abilityGaugeBehaviour = &gauge.RequireComponent<SoldierAbilityGaugeBehaviour>();
    // The gauge starts hidden too. This class only ever switches the object off itself; the rest
    // goes through calls on the gauge behaviour.
    gauge.SetActive(false);

    environment.paused.SetBound({this, &Self::OnPaused}, true);
    environment.resumed.SetBound({this, &Self::OnResumed}, true);

    // The ability, health and feedback modules are looked up once, here. They must be on the agent
    // before this call for their events to reach the view; one that is absent is skipped, and its
    // handle stays null for the checks in the handlers.
    _abilityModule = agent.GetModule<AbilityModule>();
    if (AbilityModule* abilities = _abilityModule.Get()) {
        abilities->abilityChannelStarted.SetBound({this, &Self::OnChannelStarted}, true);
        abilities->abilityChannelEnded.SetBound({this, &Self::OnChannelEnded}, true);
        abilities->abilityInterrupted.SetBound({this, &Self::OnInterrupted}, true);
        abilities->abilityCancelled.SetBound({this, &Self::OnCancelled}, true);
        abilities->abilityEnded.SetBound({this, &Self::OnAbilityEnded}, true);
        abilities->abilityCooldownStarted.SetBound({this, &Self::OnCooldownStarted}, true);
        abilities->abilityCooldownUpdated.SetBound({this, &Self::OnCooldownUpdated}, true);
        abilities->abilityCooldownPaused.SetBound({this, &Self::OnCooldownPaused}, true);
        abilities->abilityCooldownResumed.SetBound({this, &Self::OnCooldownResumed}, true);
        abilities->abilityCurrentTimeUpdated.SetBound({this, &Self::OnCurrentTimeUpdated}, true);
    }
    _healthModule = agent.GetModule<HealthModule>();
    if (_healthModule) {
        _healthModule->killed.SetBound({this, &Self::OnSoldierKillHandler}, true);
    }
    _feedbackModule = agent.GetModule<FeedbackModule>();
    if (_feedbackModule) {
        _feedbackModule->AbilityEnabilityChanged.Unbind({this, &Self::AbilityEnabilityChangedHandler});
        _feedbackModule->AbilityEnabilityChanged.Bind({this, &Self::AbilityEnabilityChangedHandler});
    }
    // The tutorial elements need the soldier's config from the blackboard, so their registration
    // waits for that module when the agent does not have it yet.
    if (agent.GetModule<Quillon::BlackboardModule>()) {
        RegisterTutorialElements();
    } else {
        agent.moduleAdded.SetBound({this, &Self::OnModuleAdded}, true);
    }
}

void SoldierActiveAbilityView::OnModuleAdded(Agent& agent, Quillon::AbstractModule& module)
{
    if (!dynamic_cast<Quillon::BlackboardModule*>(&module)) {
        return;
    }
    // Registration must happen once, because it appends to hitZones and a second run would add the
    // same zone again.
    agent.moduleAdded.Unbind({this, &Self::OnModuleAdded});
    RegisterTutorialElements();
}

// Makes both widgets findable by the tutorial, under one prefix per kind of widget and the id of
// the soldier's config. The config is read from the blackboard, not from the view's own soldier
// config, and without it neither widget is registered.
void SoldierActiveAbilityView::RegisterTutorialElements()
{
    const Ref<Quillon::BlackboardModule> blackboard = _agent ? _agent->GetModule<Quillon::BlackboardModule>() : nullptr;
    const Ref<SoldierConfig> config =
        blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    const std::pair<Component*, const char*> elements[] = {
        {_abilityChannelBehaviour.Get(), CHANNEL_TUTORIAL_PREFIX},
        {_abilityGaugeBehaviour.Get(), GAUGE_TUTORIAL_PREFIX},
    };
    for (const auto& [widget, prefix] : elements) {
        if (!widget || !config) {
            continue;
        }
        SceneObject& object = widget->Owner();
        // An element already on the widget is reused and its settings are overwritten; one is
        // added only when there is none.
        auto* element = object.GetComponent<TutorialElementView>();
        if (!element) {
            element = &object.AddComponent<TutorialElementView>();
        }
        if (auto* zone = object.GetComponent<Engine::RectTransform>()) {
            element->hitZones.push_back(zone);
        }
        element->isStatic = true;
        element->blink = true;
        element->prefix = prefix;
        element->SetRef(config->id);
    }
}

void SoldierActiveAbilityView::Pause()
{
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->PauseChannel();
    }
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->PauseGauge();
    }
}

// Cancels the channel and hides the gauge but keeps the subscriptions, so a later event can still
// change the widgets. Only Unbind cuts them off.
void SoldierActiveAbilityView::Stop()
{
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->CancelChannel();
    }
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->HideGauge();
    }
}

void SoldierActiveAbilityView::OnCustomDestroy()
{
    // This has to come before the handles are cleared, since Unbind reaches the event sources
    // through them.
    Unbind();
    _abilityModule = nullptr;
    _healthModule = nullptr;
    _feedbackModule = nullptr;
    abilityModel = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

// Each source is checked on its own, so this works after a partial setup. It can run twice, on the
// soldier's death and again on destruction, because it leaves the handles as they are.
void SoldierActiveAbilityView::Unbind()
{
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnPaused});
        _environment->resumed.Unbind({this, &Self::OnResumed});
    }
    if (_agent) {
        _agent->moduleAdded.Unbind({this, &Self::OnModuleAdded});
    }
    if (AbilityModule* abilities = _abilityModule.Get()) {
        abilities->abilityChannelStarted.Unbind({this, &Self::OnChannelStarted});
        abilities->abilityChannelEnded.Unbind({this, &Self::OnChannelEnded});
        abilities->abilityInterrupted.Unbind({this, &Self::OnInterrupted});
        abilities->abilityCancelled.Unbind({this, &Self::OnCancelled});
        abilities->abilityEnded.Unbind({this, &Self::OnAbilityEnded});
        abilities->abilityCooldownStarted.Unbind({this, &Self::OnCooldownStarted});
        abilities->abilityCooldownUpdated.Unbind({this, &Self::OnCooldownUpdated});
        abilities->abilityCooldownPaused.Unbind({this, &Self::OnCooldownPaused});
        abilities->abilityCooldownResumed.Unbind({this, &Self::OnCooldownResumed});
        abilities->abilityCurrentTimeUpdated.Unbind({this, &Self::OnCurrentTimeUpdated});
    }
    if (_feedbackModule) {
        _feedbackModule->AbilityEnabilityChanged.Unbind({this, &Self::AbilityEnabilityChangedHandler});
    }
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnSoldierKillHandler});
    }
    if (abilityModel) {
        abilityModel->manaQueueUpdated.Unbind({this, &Self::manaQueueUpdatedHandler});
    }
}

void SoldierActiveAbilityView::OnChannelStarted(AbilityModule& module, const AbilityConfig& config)
{
    // Without a channel widget the whole event is dropped, the gauge's part included.
    if (!_abilityChannelBehaviour) {
        return;
    }
    const Color color = config.GetColor();
    // The wind-up takes over from the cooldown display, so the gauge is given the ability's colour
    // and ended.
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->SetHaloColor(color);
        _abilityGaugeBehaviour->EndGauge();
    }
    // The icon is loaded only when the path differs from that of the last channel: abilities A, A,
    // B in a row cause two loads. The icon set in SetAgent is not recorded here, so it does not
    // count as the last one.
    if (config.spritePath != _previousAbilitySpritePath) {
        _abilityChannelBehaviour->SetIcon(LoadIcon(config.spritePath));
        _previousAbilitySpritePath = config.spritePath;
    }
    _abilityChannelBehaviour->SetType(color, config.type);
    // A player's soldier cast by hand winds up while the battle waits: its channel does not run.
    const bool isAuto = abilityModel && abilityModel->IsAutoMode();
    // A missing model counts as manual mode. A BLUE soldier's channel therefore starts only in
    // auto mode, while a soldier of another team, or a view without an agent, starts it in either
    // mode.
    if (isAuto || !_agent || _agent->teamName != TeamHelper::BLUE) {
        _abilityChannelBehaviour->StartChannel(module.GetAbilityTimerDuration(config.BtName()));
    }
}

void SoldierActiveAbilityView::OnChannelEnded(AbilityModule&, const AbilityConfig&)
{
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->EndChannel();
    }
}

void SoldierActiveAbilityView::OnInterrupted(AbilityModule&, const AbilityConfig&)
{
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->InterruptChannel();
    }
}

void SoldierActiveAbilityView::OnCancelled(AbilityModule&, const AbilityConfig&)
{
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->CancelChannel();
    }
}

void SoldierActiveAbilityView::OnAbilityEnded(AbilityModule&, const AbilityConfig& config)
{
    // The mode check keeps the end of a passive ability from hiding the channel while the active
    // one is still winding up.
    if (config.mode == AbilityMode::ACTIVE && _abilityChannelBehaviour) {
        _abilityChannelBehaviour->HideChannel();
    }
}

void SoldierActiveAbilityView::OnCooldownStarted(AbilityModule& module, const AbilityConfig& config)
{
    // The gauge belongs to the ACTIVE ability alone. The module reports cooldowns with their
    // config, and those of other modes are ignored here and in the other cooldown handlers.
    if (config.mode != AbilityMode::ACTIVE || !_abilityGaugeBehaviour) {
        return;
    }
    _abilityGaugeBehaviour->StartGauge(module.GetAbilityTimerDuration(config.BtName()));
    // The second name comes first: first name A and second name B read "B A".
    if (_abilityGaugeBehaviour->soldierNameText && _soldierConfig) {
        _abilityGaugeBehaviour->soldierNameText->SetText(_soldierConfig->SecondName().text + " " +
                                                         _soldierConfig->FirstName().text);
    }
}

void SoldierActiveAbilityView::OnCooldownUpdated(AbilityModule& module, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::ACTIVE && _abilityGaugeBehaviour) {
        // Only the duration is replaced and the elapsed time stays: at 4 of 10 seconds, an update
        // to 8 leaves the gauge at 4 of 8.
        _abilityGaugeBehaviour->UpdateGauge(module.GetAbilityTimerDuration(config.BtName()));
    }
}

void SoldierActiveAbilityView::OnCooldownPaused(AbilityModule&, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::ACTIVE && _abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->PauseGauge();
    }
}

void SoldierActiveAbilityView::OnCooldownResumed(AbilityModule&, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::ACTIVE && _abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->ResumeGauge();
    }
}

void SoldierActiveAbilityView::OnCurrentTimeUpdated(AbilityModule& module, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::ACTIVE && _abilityGaugeBehaviour) {
        // The counterpart of OnCooldownUpdated: the elapsed time is overwritten with the module's
        // own and the duration stays, which brings the gauge back in step with the module.
        _abilityGaugeBehaviour->UpdateCurrentTime(module.GetAbilityCurrentTime(config.BtName()));
    }
}

void SoldierActiveAbilityView::OnPaused(Environment&)
{
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->PauseGauge();
    }
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->PauseChannel();
    }
}

void SoldierActiveAbilityView::OnResumed(Environment&)
{
    // A module paused of its own keeps its widgets paused.
    if (_abilityModule && _abilityModule->modulePaused) {
        return;
    }
    // Reached also when there is no ability module, since then nothing else can be holding the
    // widgets paused.
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->ResumeGauge();
    }
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->ResumeChannel();
    }
}

// Death is final for this view: both widgets are switched off and the subscriptions dropped, so no
// later cooldown, queue or resume event can act on them.
void SoldierActiveAbilityView::OnSoldierKillHandler(HealthModule& module)
{
    module.killed.Unbind({this, &Self::OnSoldierKillHandler});
    if (_abilityGaugeBehaviour) {
        _abilityGaugeBehaviour->Owner().SetActive(false);
    }
    if (_abilityChannelBehaviour) {
        _abilityChannelBehaviour->Owner().SetActive(false);
    }
    // The object has a handle of its own, so it is switched off even if the gauge behaviour's
    // handle is empty.
    if (abilityGaugeObject) {
        abilityGaugeObject->SetActive(false);
    }
    Unbind();
}

// Ready means that the ACTIVE ability's cooldown has ended, whether or not there is mana for it.
// Without an ability module the answer is no.
bool SoldierActiveAbilityView::IsActiveReady() const
{
    return _abilityModule && _abilityModule->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::COOLDOWN_ENDED;
}

bool SoldierActiveAbilityView::IsHeadOfManaQueue() const
{
    if (!abilityModel || !_agent) {
        return false;
    }
    // Compares the next soldier of the agent's own team with this one: if the queue gives 7, only
    // the view of agent 7 gets true. A queue with no next soldier is compared as 0.
    return abilityModel->GetNextSoldierInAbilityQueue(_agent->teamName).value_or(0) == _agent->id;
}

void SoldierActiveAbilityView::AbilityEnabilityChangedHandler(bool enabled)
{
    // Castability matters only after the cooldown; until then the gauge goes on showing its
    // progress.
    if (!_abilityGaugeBehaviour || !IsActiveReady()) {
        return;
    }
    if (enabled) {
        _abilityGaugeBehaviour->EndGauge();
        // The halo takes the active ability's colour. If the ability or its config is missing, the
        // gauge is still ended and the halo colour stays as it was.
        if (const Ability* active = _abilityModule->GetAbilityByMode(AbilityMode::ACTIVE); active && active->config) {
            _abilityGaugeBehaviour->SetHaloColor(active->config->GetColor());
        }
    } else if (IsHeadOfManaQueue()) {
        // Ready but not castable: the head of the queue is marked as next, and the others are
        // greyed below.
        _abilityGaugeBehaviour->SetNextAbilityMode();
    } else {
        _abilityGaugeBehaviour->SetDisabledMode();
    }
}

void SoldierActiveAbilityView::manaQueueUpdatedHandler(std::string_view team)
{
    // The event names the team whose queue changed, and the other team's changes are ignored.
    if (!_abilityGaugeBehaviour || !_agent || team != _agent->teamName) {
        return;
    }
    // Being next is tested before readiness, so the head of the queue is marked in either case.
    // Others turn grey only once their cooldown has ended, which leaves a running gauge alone.
    // When the head passes from 7 to 3, the view of 3 shows next and that of 7 turns grey if it is
    // ready.
    if (IsHeadOfManaQueue()) {
        _abilityGaugeBehaviour->SetNextAbilityMode();
    } else if (IsActiveReady()) {
        _abilityGaugeBehaviour->SetDisabledMode();
    }
}

} // namespace Halberd
