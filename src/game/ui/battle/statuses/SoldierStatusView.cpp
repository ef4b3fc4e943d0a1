/*
 * Carries a soldier's status events to the icon widget that it creates for that soldier.
 * OnCustomTesselReady builds the table from status kind to sprite, and SetAgent creates the widget
 * and binds the handlers to the agent's modules and the environment. From then on the handlers
 * pass additions, new durations, endings and pauses to the widget, and a death hides it.
 * OnCustomDestroy undoes the bindings while the references are still held.
 */
#include "game/ui/battle/statuses/SoldierStatusView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/effects/Status.h"
#include "game/ui/battle/statuses/SoldierStatusBehaviour.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;

void SoldierStatusView::Describe(TypeBuilder<SoldierStatusView>& type)
{
    type.Field("blindTexture", &Self::_blindTexture);
    type.Field("burnTexture", &Self::_burnTexture);
    type.Field("fearTexture", &Self::_fearTexture);
    type.Field("hackTexture", &Self::_hackTexture);
    type.Field("hemorrhageTexture", &Self::_hemorrhageTexture);
    type.Field("invincibleTexture", &Self::_invincibleTexture);
    type.Field("rootTexture", &Self::_rootTexture);
    type.Field("silenceTexture", &Self::_silenceTexture);
    type.Field("stealthTexture", &Self::_stealthTexture);
    type.Field("stunTexture", &Self::_stunTexture);
    type.Field("tauntTexture", &Self::_tauntTexture);
    type.Field("syncFireTexture", &Self::_syncFireTexture);
    type.Field("dazeTexture", &Self::_dazeTexture);
    type.Field("weakenTexture", &Self::_weakenTexture);
    type.Field("statusTemplate", &Self::_statusTemplate);
}

void SoldierStatusView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    // Points at the fields rather than copying them; a texture left unset still gets an entry,
    // holding null.
    const std::pair<StatusKind, const Ref<Engine::Sprite>*> icons[] = {
        {StatusKind::BLIND, &_blindTexture},
        {StatusKind::BURN, &_burnTexture},
        {StatusKind::FEAR, &_fearTexture},
        {StatusKind::HACK, &_hackTexture},
        {StatusKind::HEMORRHAGE, &_hemorrhageTexture},
        {StatusKind::INVINCIBLE, &_invincibleTexture},
        {StatusKind::ROOT, &_rootTexture},
        {StatusKind::SILENCE, &_silenceTexture},
        {StatusKind::STEALTH, &_stealthTexture},
        {StatusKind::STUN, &_stunTexture},
        {StatusKind::TAUNT, &_tauntTexture},
        {StatusKind::SYNCHRONIZED_FIRE, &_syncFireTexture},
        {StatusKind::DAZE, &_dazeTexture},
        {StatusKind::WEAKEN, &_weakenTexture},
    };
    // Emptied first, so that a second run starts from a clean table.
    _statusSprites = {};
    for (const auto& [kind, sprite] : icons) {
        _statusSprites.Add(kind, *sprite);
    }
}

void SoldierStatusView::SetAgent(Environment& environment, Agent& agent)
{
    // The first agent stays for the view's life; a second call would otherwise create another
    // widget and bind to another agent's modules.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    // Made a child of this view's own object, so it sits on the soldier's canvas.
    SceneObject& status = Instantiate(*_statusTemplate, &Owner());
    _statusBehaviour = &status.RequireComponent<SoldierStatusBehaviour>();
    _statusModule = agent.GetModule<StatusModule>();
    // An agent may lack either module; its events are then simply not followed.
    if (_statusModule) {
        _statusModule->statusAdded.SetBound({this, &Self::OnStatusAdded}, true);
        _statusModule->statusUpdated.SetBound({this, &Self::OnStatusUpdated}, true);
        _statusModule->statusEnded.SetBound({this, &Self::OnStatusEnded}, true);
    }
    _healthModule = agent.GetModule<HealthModule>();
    if (_healthModule) {
        _healthModule->killed.SetBound({this, &Self::OnKilled}, true);
    }
    environment.paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    environment.resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
}

void SoldierStatusView::OnCustomDestroy()
{
    // All unbinding comes before the base call, which clears _environment; after it the pause and
    // resume handlers could no longer be removed.
    if (_statusModule) {
        _statusModule->statusAdded.Unbind({this, &Self::OnStatusAdded});
        _statusModule->statusUpdated.Unbind({this, &Self::OnStatusUpdated});
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnKilled});
    }
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
    _statusModule = nullptr;
    _healthModule = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierStatusView::OnStatusAdded(StatusModule&, StatusKind kind, float duration)
{
    // A status that arrives while the canvas is hidden is never shown.
    if (!_statusBehaviour || !IsActiveAndEnabled()) {
        return;
    }
    const Ref<Engine::Sprite> icon = _statusSprites.GetOr(kind, nullptr);
    // A status without an icon is still added, with a null sprite and a running gauge; the warning
    // appears in the editor alone.
    if (!icon && Global<SharedSymbols>().IS_IN_EDITOR) {
        LiveLogger::LogWarning(fmt::format("THIS STATUS HAS NO ICON! ({})", EnumName(kind)));
    }
    // SetTime looks the status up in the list, so it has to follow AddStatus, which inserts the
    // entry before its first wait. For a kind already listed this restarts the gauge.
    StartRoutine(_statusBehaviour->AddStatus(kind, icon));
    _statusBehaviour->SetTime(kind, duration);
}

// Ignores the added time and asks the module for what is left. That becomes the new full length: a
// status prolonged to 6 seconds left starts again from a full gauge and empties over those 6. A
// kind the widget does not list, such as one that arrived while hidden, is unaffected.
void SoldierStatusView::OnStatusUpdated(StatusModule& module, StatusKind kind, float)
{
    if (!_statusBehaviour) {
        return;
    }
    const Ref<Status> status = module.Statuses().GetOr(kind, nullptr);
    if (status) {
        _statusBehaviour->SetTime(kind, status->TimeLeft());
    }
}

void SoldierStatusView::OnStatusEnded(StatusModule&, StatusKind kind)
{
    if (_statusBehaviour) {
        _statusBehaviour->RemoveStatus(kind);
    }
}

void SoldierStatusView::OnKilled(HealthModule& module)
{
    // One death is enough: the handler removes itself, and nothing in this view switches the
    // widget on again.
    module.killed.Unbind({this, &Self::OnKilled});
    if (_statusBehaviour) {
        _statusBehaviour->Owner().SetActive(false);
    }
}

void SoldierStatusView::OnEnvironmentPaused(Environment&)
{
    // The gauge runs on frame time, so without this it would go on emptying while the battle
    // stands still.
    if (_statusBehaviour) {
        _statusBehaviour->Pause();
    }
}

void SoldierStatusView::OnEnvironmentResumed(Environment&)
{
    if (_statusBehaviour) {
        _statusBehaviour->Resume();
    }
}

} // namespace Halberd
