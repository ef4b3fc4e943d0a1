/*
 * Makes a reload gauge under its own object and drives it from the state of the agent's weapon.
 * SetAgent hides the new gauge and binds the weapon's state event; OnWeaponStateChanged then
 * starts or stops the gauge, and OnCustomDestroy removes the binding.
 */
#include "game/ui/battle/indicators/SoldierReloadView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"

namespace Halberd {

void SoldierReloadView::Describe(TypeBuilder<SoldierReloadView>& type)
{
    type.Field("reloadTemplate", &Self::_reloadTemplate);
}

void SoldierReloadView::SetAgent(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // A second call would add another gauge, so it is ignored while an agent is set.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    SceneObject& gauge = Instantiate(*_reloadTemplate, &Owner());
    _reloadBehaviour = &gauge.RequireComponent<SoldierReloadBehaviour>();
    _reloadBehaviour->SetActive(false);
    _weaponModule = agent.GetModule<WeaponModule>();
    if (_weaponModule) {
        _weaponModule->stateChanged.SetBound({this, &Self::OnWeaponStateChanged}, true);
    }
}

void SoldierReloadView::OnCustomDestroy()
{
    if (_weaponModule) {
        _weaponModule->stateChanged.Unbind({this, &Self::OnWeaponStateChanged});
    }
    _weaponModule = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierReloadView::OnWeaponStateChanged(WeaponModule& module)
{
    if (!_reloadBehaviour) {
        return;
    }
    if (module.State() == WeaponState::RELOADING) {
        // The timer is fetched anew at each reload, so the gauge does not go on reading an earlier
        // one.
        _reloadBehaviour->StartGauge(module.GetTimer());
    } else {
        _reloadBehaviour->StopGauge();
    }
}

} // namespace Halberd
