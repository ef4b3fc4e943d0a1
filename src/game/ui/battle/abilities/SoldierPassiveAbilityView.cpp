/*
 * Pops up an icon over the soldier each time its AbilityModule starts a passive ability. SetAgent
 * spawns one widget and binds the events, OnAbilityStarted sets the icon and plays the pop, and
 * the environment's pause and resume are passed on to the running animation. OnCustomDestroy
 * undoes the bindings.
 */
#include "game/ui/battle/abilities/SoldierPassiveAbilityView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/battle/abilities/SoldierPassiveAbilityBehaviour.h"

namespace Halberd {

void SoldierPassiveAbilityView::Describe(TypeBuilder<SoldierPassiveAbilityView>& type)
{
    type.Field("passiveAbilityTemplate", &Self::_passiveAbilityTemplate);
}

void SoldierPassiveAbilityView::SetAgent(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // A repeated call is ignored, so one widget serves the view for life.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    environment.paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    environment.resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
    SceneObject& widget = Instantiate(*_passiveAbilityTemplate, &Owner());
    _passiveAbilityBehaviour = &widget.RequireComponent<SoldierPassiveAbilityBehaviour>();
    // The images stay hidden until Play shows them for the first ability.
    _passiveAbilityBehaviour->SetActive(false);
    // The module is looked up once, so it must already be on the agent for its abilities to show.
    _abilityModule = agent.GetModule<AbilityModule>();
    if (_abilityModule) {
        _abilityModule->abilityStarted.SetBound({this, &Self::OnAbilityStarted}, true);
    }
}

void SoldierPassiveAbilityView::OnCustomDestroy()
{
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
    if (_abilityModule) {
        _abilityModule->abilityStarted.Unbind({this, &Self::OnAbilityStarted});
    }
    // The base class is torn down last, after the environment handle has been used for unbinding.
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierPassiveAbilityView::OnAbilityStarted(AbilityModule&, const AbilityConfig& config)
{
    // Active abilities raise the same event and are left out here.
    if (config.mode != AbilityMode::PASSIVE || !_passiveAbilityBehaviour) {
        return;
    }
    // The sprite is loaded only when the path changes: abilities A, A, B load twice but pop three
    // times, because Play runs in each case.
    if (config.spritePath != _previousAbilitySpritePath) {
        _passiveAbilityBehaviour->SetIcon(GameAccessor::Assets().Load<Engine::Sprite>(
            config.spritePath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
        _previousAbilitySpritePath = config.spritePath;
    }
    _passiveAbilityBehaviour->Play();
}

void SoldierPassiveAbilityView::OnEnvironmentPaused(Quillon::Environment&)
{
    // Freezes a pop in mid-air, so that it does not finish while the battle stands still.
    if (_passiveAbilityBehaviour) {
        _passiveAbilityBehaviour->Pause();
    }
}

void SoldierPassiveAbilityView::OnEnvironmentResumed(Quillon::Environment&)
{
    if (_passiveAbilityBehaviour) {
        _passiveAbilityBehaviour->Resume();
    }
}

} // namespace Halberd
