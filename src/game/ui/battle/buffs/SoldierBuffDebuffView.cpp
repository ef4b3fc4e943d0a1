/*
 * Connects one agent's modules to its widget of stacks and to the flying hexagons. SetAgent
 * creates the widget and binds the events, which then follow two separate paths. Additions and
 * removals go straight to SoldierBuffDebuffBehaviour. A distribution takes hexagons from the pool,
 * tweens one to each target and reports every landing to the ability module through TravelEnded.
 * OnCustomDestroy undoes the bindings and disposes of the pool.
 */
#include "game/ui/battle/buffs/SoldierBuffDebuffView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Rotation.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/pools/BattlePoolObjects.h"
#include "game/data/pools/GenericPool.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"
#include "game/ui/battle/abilities/SoldierActiveAbilityView.h"
#include "game/ui/battle/buffs/BuffStackBehaviour.h"
#include "game/ui/battle/buffs/BuffTravelingIconBehaviour.h"
#include "game/ui/battle/buffs/SoldierBuffDebuffBehaviour.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;

// Constructor and destructor are defined here because the header only forward-declares
// GenericPool, and creating the pool needs the complete type.
SoldierBuffDebuffView::SoldierBuffDebuffView() : _pool(New<GenericPool<BattleUIPoolObject>>()) {}

SoldierBuffDebuffView::~SoldierBuffDebuffView() = default;

void SoldierBuffDebuffView::Describe(TypeBuilder<SoldierBuffDebuffView>& type)
{
    type.Field("buffDebuffTemplate", &Self::_buffDebuffTemplate).Required();
    type.Field("buffDebuffTravelingIconTemplateName", &Self::_buffDebuffTravelingIconTemplateName);
    type.Field("buffIconSprite", &Self::_buffIconSprite).Required();
    type.Field("debuffIconSprite", &Self::_debuffIconSprite).Required();
}

void SoldierBuffDebuffView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    battleModel = GetTesselModel<BattleModel>(this);
}

void SoldierBuffDebuffView::SetAgent(Environment& environment, Agent& agent)
{
    // Only the first agent counts. A second call would otherwise add another widget and leave the
    // first agent's modules bound.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    _statModule = agent.GetModule<StatModule>();
    _abilityModule = agent.GetModule<AbilityModule>();
    _healthModule = agent.GetModule<HealthModule>();
    SceneObject& widget = Instantiate(*_buffDebuffTemplate, &Owner());
    _buffDebuffBehaviour = &widget.RequireComponent<SoldierBuffDebuffBehaviour>();
    if (_statModule) {
        _statModule->buffRemoved.SetBound({this, &Self::OnBuffRemoved}, true);
        _statModule->buffAdditionStarted.SetBound({this, &Self::OnBuffAdditionStarted}, true);
    }
    if (_abilityModule) {
        _abilityModule->buffDistributionRequired.SetBound({this, &Self::OnBuffDistributionRequired}, true);
    }
    if (_healthModule) {
        _healthModule->killed.SetBound({this, &Self::OnSoldierKilledHandler}, true);
    }
    // SetAgent may run before OnCustomTesselReady has fetched the model, so it is looked up here
    // too.
    if (!battleModel) {
        battleModel = GetTesselModel<BattleModel>(this);
    }
    environment.paused.SetBound({this, &Self::OnPaused}, true);
    environment.resumed.SetBound({this, &Self::OnResumed}, true);
}

void SoldierBuffDebuffView::OnCustomDestroy()
{
    if (_statModule) {
        _statModule->buffRemoved.Unbind({this, &Self::OnBuffRemoved});
        _statModule->buffAdditionStarted.Unbind({this, &Self::OnBuffAdditionStarted});
    }
    if (_abilityModule) {
        _abilityModule->buffDistributionRequired.Unbind({this, &Self::OnBuffDistributionRequired});
    }
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnSoldierKilledHandler});
    }
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnPaused});
        _environment->resumed.Unbind({this, &Self::OnResumed});
    }
    // With the ability module cleared, a flight that still completes after this returns early in
    // TravelEnded.
    _statModule = nullptr;
    _abilityModule = nullptr;
    _healthModule = nullptr;
    _pool->Dispose();
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierBuffDebuffView::OnBuffAdditionStarted(const StatModule::BuffRequest& request)
{
    if (!request.hideInHealthbar) {
        // Passing no stack lets GetFreeStack choose and register one.
        ShowBuffStack(request, nullptr);
    }
}

// A stack handed in by the caller is only made visible, not registered. It must already have gone
// through AddBuff for this request, or RemoveBuff will not find it later.
void SoldierBuffDebuffView::ShowBuffStack(const StatModule::BuffRequest& request, BuffStackBehaviour* stack)
{
    if (!_buffDebuffBehaviour || !SoldierBuffDebuffBehaviour::IsShown(request)) {
        return;
    }
    BuffStackBehaviour& shown = stack ? *stack : _buffDebuffBehaviour->GetFreeStack(request);
    _buffDebuffBehaviour->ApplyBuff(request, shown);
}

void SoldierBuffDebuffView::OnBuffRemoved(StatModule&, Buff& buff, bool endedNaturally)
{
    if (_buffDebuffBehaviour) {
        _buffDebuffBehaviour->RemoveBuff(buff, endedNaturally);
    }
}

// Gives the point from which hexagons start: 10 above the active ability's icon if the request
// asks for the health bar and the icon exists, otherwise 50 below this object's own position. An
// owner at y 300 thus gives 250.
Vector3 SoldierBuffDebuffView::SourcePoint(bool fromHealthbar)
{
    if (fromHealthbar && !channelingBehaviour && Owner().Parent()) {
        // The ability view sits elsewhere under the same parent and may be inactive. A successful
        // lookup is kept, a failed one is tried again on the next request.
        if (auto* active = Owner().Parent()->GetComponentInChildren<SoldierActiveAbilityView>(Inactive::INCLUDE)) {
            channelingBehaviour = active->abilityChannelBehaviour();
        }
    }
    if (fromHealthbar) {
        if (Engine::Image* icon = channelingBehaviour ? channelingBehaviour->GetIcon() : nullptr) {
            return icon->Owner().transform.Position() + _activeIconOffset;
        }
    }
    return Owner().transform.Position() + _passiveIconOffset;
}

// Supplies a hexagon that is placed, reset and coloured, but not yet animated. Callers set their
// animator flag afterwards, because Initialize clears the flags.
BuffTravelingIconBehaviour& SoldierBuffDebuffView::TakeIcon(Vector3 position, SceneObject& parent, bool isBuff)
{
    const std::string& name = _buffDebuffTravelingIconTemplateName;
    const Ref<BattleUIPoolObject> pooled =
        _pool->InstanceOf<BattleUIPoolObject>(AbstractPoolObject::HashName(name), false);
    // A pool object without an instance has not been built yet; one that has it only needs to be
    // moved.
    if (!pooled->Instance()) {
        pooled->name = name;
        pooled->Instantiate(position, Math::IDENTITY, &parent);
    } else {
        pooled->Reposition(position, Math::IDENTITY, &parent);
    }
    SceneObject& object = *pooled->Instance();
    object.SetSiblingIndex(0);
    auto& icon = object.RequireComponent<BuffTravelingIconBehaviour>();
    icon.Initialize(*_environment, *pooled);
    if (const Handle<Engine::Image> image = icon.Icon()) {
        image->SetSprite(isBuff ? _buffIconSprite : _debuffIconSprite);
    }
    const Color tint = isBuff ? CustomColorHelper::BUFF_GREEN : CustomColorHelper::DEBUFF_RED;
    for (const Handle<Engine::Image>& image : icon.IconImages()) {
        if (image) {
            // Each image keeps its own alpha, so only the hue changes between buff and debuff.
            image->SetColor(tint.WithAlpha(image->GetColor().a));
        }
    }
    return icon;
}

// Plays one hexagon at the source and sends another to each target. An empty set of agents
// therefore shows just the one at the source.
void SoldierBuffDebuffView::OnBuffDistributionRequired(const StatModule::DistributionRequest& distribution,
                                                       Quillon::AgentSet* agents)
{
    if (!agents || !_environment) {
        return;
    }
    const Vector3 source = SourcePoint(distribution.fromHealthbar);
    BuffTravelingIconBehaviour& origin = TakeIcon(source, Owner(), distribution.isBuff);
    if (const Handle<Engine::Animator> animator = origin.GetAnimator()) {
        animator->SetBool(SOURCE_BOOL, true);
    } else {
        // This hexagon has no flight whose end could free it, so without an animator it goes back
        // at once.
        origin.DisableObject();
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    const Quillon::AgentList targets = agents->Agents();
    for (const Ref<Agent>& target : targets) {
        const Handle<SceneObject>* canvas =
            battleModel ? battleModel->agentIdToSoldierCanvasSceneObject.Find(target->id) : nullptr;
        // A target without a known canvas gets its hexagon under this view's own object instead.
        SceneObject& parent = canvas && *canvas ? **canvas : Owner();
        BuffTravelingIconBehaviour& icon = TakeIcon(source, parent, distribution.isBuff);
        if (const Handle<Engine::Animator> animator = icon.GetAnimator()) {
            animator->SetBool(TRANSLATION_BOOL, true);
        }
        // Without a camera or a body the hexagon stays at the source, but its flight still runs
        // its time and reports its end.
        Vector3 end = source;
        if (camera && target->HasBody()) {
            const Vector3 screen = camera->WorldToScreenPoint(target->actor->sceneObject->transform.Position());
            // The target's place in the world is turned into screen coordinates, 10 higher, with
            // the depth of the source. From (100, 200) to a target at screen (400, 290) the end is
            // (400, 300), and at t = 0.5 the hexagon is at (250, 250).
            end = Vector3(screen.x, screen.y + 10, source.z);
        }
        // The callback holds a handle and not a reference, so an icon destroyed during its flight
        // is simply skipped.
        const Handle<BuffTravelingIconBehaviour> flying = &icon;
        const TravelingIcon landing{.requestID = distribution.requestID, .behaviour = flying};
        Engine::ValueTween flight{.duration = TRAVELING_ICON_TIME};
        flight.onUpdate = {&icon, [flying, source, end](float t) {
                               if (flying) {
                                   flying->Owner().transform.SetPosition(source + (end - source) * t);
                               }
                           }};
        // The landing data is captured by value because this loop's variables are gone when the
        // flight ends.
        flight.onComplete = {this, [this, landing] { TravelEnded(landing); }};
        Engine::Tweens::Start(icon.Owner(), std::move(flight));
    }
}

// Runs once for each flight that completes, so a request with three targets can report the same
// requestID three times. The report does not depend on the icon, which may have been destroyed on
// the way.
void SoldierBuffDebuffView::TravelEnded(TravelingIcon travelingIcon)
{
    if (!_abilityModule) {
        return;
    }
    _abilityModule->BuffDebuffDistributionEnded(travelingIcon.requestID);
    if (travelingIcon.behaviour) {
        travelingIcon.behaviour->OnTarget();
    }
}

void SoldierBuffDebuffView::OnSoldierKilledHandler(HealthModule& module)
{
    // Unbinding here makes the handler run once for this binding.
    module.killed.Unbind({this, &Self::OnSoldierKilledHandler});
    if (_buffDebuffBehaviour) {
        // The whole widget is switched off. ApplyBuff activates single stacks only, so a change
        // added after death does not bring the rows back.
        _buffDebuffBehaviour->Owner().SetActive(false);
    }
}

// Covers the stacks alone, since flying hexagons bind to the environment's pause themselves.
void SoldierBuffDebuffView::OnPaused(Environment&)
{
    if (_buffDebuffBehaviour) {
        _buffDebuffBehaviour->PauseStacks();
    }
}

void SoldierBuffDebuffView::OnResumed(Environment&)
{
    if (_buffDebuffBehaviour) {
        _buffDebuffBehaviour->ResumeStacks();
    }
}

} // namespace Halberd
