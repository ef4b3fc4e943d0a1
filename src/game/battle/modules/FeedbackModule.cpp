/*
 * Drives a soldier's visual feedback: a marker that follows its body, a cast effect, a selection
 * highlight, and signals that carry other feedback to listeners. Initialize hooks up the
 * locomotion module, at once or as soon as it is added, and each move then repositions the marker.
 * Requests to show something either change the scene objects directly or are passed on through a
 * signal. The marker is destroyed when the agent leaves the environment or when the module is
 * disposed of.
 */
#include "game/battle/modules/FeedbackModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/CastingFeedbackBehaviour.h"
#include "game/battle/fx/SoldierMarkerComponent.h"

namespace Halberd {

FeedbackModule::FeedbackModule(Handle<SoldierMarkerComponent> marker, Handle<Engine::SceneObject> castEffect,
                               Handle<Engine::SceneObject> selectionHighlight)
    : _soldierMarker(marker), _abilityCastFX(castEffect), _selectedSoldierFX(selectionHighlight)
{
    // The highlight stays hidden until SelectSoldier turns it on.
    if (_selectedSoldierFX) {
        _selectedSoldierFX->SetActive(false);
    }
}

void FeedbackModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
    environment.agentRemoved.Bind({this, &FeedbackModule::OnAgentRemoved});
    // The locomotion module may be added after this one; in that case moduleAdded tells when it
    // arrives.
    if (const Ref<Quillon::LocomotionModule> locomotion = owner->GetModule<Quillon::LocomotionModule>()) {
        ListenTo(*locomotion);
    } else {
        owner->moduleAdded.Bind({this, &FeedbackModule::OnModuleAdded});
    }
}

void FeedbackModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* locomotion = Cast<Quillon::LocomotionModule>(&module)) {
        // One locomotion module is enough, so later additions need not be heard.
        agent.moduleAdded.Unbind({this, &FeedbackModule::OnModuleAdded});
        ListenTo(*locomotion);
    }
}

void FeedbackModule::ListenTo(Quillon::LocomotionModule& locomotion)
{
    _locomotionModule = &locomotion;
    locomotion.moved.Bind({this, &FeedbackModule::OnMoved});
}

void FeedbackModule::OnMoved(Quillon::LocomotionModule&)
{
    // The actor is read only once the agent is known to have a body; until then the marker stays
    // where it is.
    if (_soldierMarker && owner->HasBody()) {
        const Vector3 feet = owner->actor->sceneObject->transform.Position();
        _soldierMarker->Owner().transform.SetPosition(feet + Math::UP * MARKER_HEIGHT);
    }
}

void FeedbackModule::OnAgentRemoved(Quillon::Agent& agent)
{
    // The environment announces the removal of other agents too, and those must not cost this
    // soldier its marker.
    if (&agent != owner.Get()) {
        return;
    }
    if (_environment) {
        _environment->agentRemoved.Unbind({this, &FeedbackModule::OnAgentRemoved});
    }
    // The cast effect and the highlight go with the marker.
    if (_soldierMarker) {
        _soldierMarker->Owner().Destroy();
    }
}

void FeedbackModule::ShowFeedback(FeedbackEnum type, int index)
{
    // The index matters only for a tactic order. Types without a case here are ignored, including
    // the team bonus ones, which need an entity id and go through the other overload.
    switch (type) {
    case FeedbackEnum::SHOW_ORDER_TACTIC:
        tacticChanged.Execute(index);
        break;
    case FeedbackEnum::SHOW_ORDER_SELECTION:
        if (_soldierMarker) {
            _soldierMarker->Show();
        }
        break;
    case FeedbackEnum::HIDE_ORDER_SELECTION:
        if (_soldierMarker) {
            _soldierMarker->Hide();
        }
        break;
    case FeedbackEnum::ABILITY_CAST:
        if (_soldierMarker && _abilityCastFX) {
            if (auto* animator = _abilityCastFX->GetComponent<Engine::Animator>()) {
                animator->SetTrigger(TRIGGER_CASTING);
            }
        }
        break;
    default:
        break;
    }
}

void FeedbackModule::ShowFeedback(const std::string& entityId, FeedbackEnum type)
{
    // Only the three team bonus types are forwarded; any other type given with an entity id is
    // dropped.
    const bool isTeamBonus = type == FeedbackEnum::HIDE_TEAM_BONUS || type == FeedbackEnum::SHOW_TEAM_BONUS ||
                             type == FeedbackEnum::HIGHLIGHT_TEAM_BONUS;
    if (isTeamBonus) {
        teamBonusChanged.Execute(entityId, type);
    }
}

void FeedbackModule::SelectSoldier(bool isSelected)
{
    if (_selectedSoldierFX) {
        _selectedSoldierFX->SetActive(isSelected);
    }
}

// Does nothing without a cast effect or when the effect has no animator, so callers need not check
// for either.
void FeedbackModule::SetCastEffectBool(const char* name, bool value)
{
    if (!_abilityCastFX) {
        return;
    }
    if (auto* animator = _abilityCastFX->GetComponent<Engine::Animator>()) {
        animator->SetBool(name, value);
    }
}

void FeedbackModule::EnableAbility(bool enable)
{
    // The animator's flag has the opposite sense: enabling the ability sets it to false, while the
    // signal below carries the value unchanged.
    SetCastEffectBool(BOOL_DISABLE_ABILITY, !enable);
    AbilityEnabilityChanged.Execute(enable);
}

void FeedbackModule::ShowAbility(bool ready)
{
    SetCastEffectBool(BOOL_ABILITY_READY, ready);
}

void FeedbackModule::SetAbilityIcon(const AbilityConfig& config, Ref<Engine::Sprite> icon)
{
    if (!_abilityCastFX) {
        return;
    }
    if (auto* casting = _abilityCastFX->GetComponent<CastingFeedbackBehaviour>()) {
        casting->SetIcon(config, std::move(icon));
    }
}

void FeedbackModule::ShowOrderSelection()
{
    _soldierMarker->Show();
}

void FeedbackModule::HideOrderSelection()
{
    _soldierMarker->Hide();
}

void FeedbackModule::OnDispose()
{
    AbstractModule::OnDispose();
    if (_locomotionModule) {
        // The locomotion module and the environment can outlive this module, so their signals must
        // let go of its handlers.
        _locomotionModule->moved.UnbindAll(this);
    }
    if (_environment) {
        _environment->agentRemoved.UnbindAll(this);
    }
    // A world disposed of as a whole removes none of its agents, so the marker goes with the module.
    if (_soldierMarker) {
        _soldierMarker->Owner().Destroy();
    }
    // Cleared only now, because the unbinding and the marker's destruction above still need these
    // handles.
    _soldierMarker = nullptr;
    _locomotionModule = nullptr;
    _environment = nullptr;
    _abilityCastFX = nullptr;
    _selectedSoldierFX = nullptr;
    textChanged.Dispose();
    tacticChanged.Dispose();
    efficiencyAchieved.Dispose();
    abilityTargeted.Dispose();
    teamBonusChanged.Dispose();
    AbilityEnabilityChanged.Dispose();
}

} // namespace Halberd
