/*
 * Ties a soldier's weapon to a gauge: SetAgent stores both, and the weapon's state event shows or
 * hides the gauge.
 */
#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Halberd {

class SoldierReloadBehaviour;
class WeaponModule;

/// Fills a gauge on a soldier's canvas while its weapon reloads.
class SoldierReloadView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierReloadView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierReloadView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnCustomDestroy() override;

    void OnWeaponStateChanged(WeaponModule& module);

    Ref<Engine::Template> _reloadTemplate;
    // Null when the agent has no weapon module; the gauge then stays hidden.
    Handle<WeaponModule> _weaponModule;
    Handle<SoldierReloadBehaviour> _reloadBehaviour;
};

} // namespace Halberd
