/*
 * Translates the events of a soldier's health and shield modules into calls on a health bar. Bind
 * attaches the handlers to one soldier and one bar, and Unbind detaches them; between the two,
 * each handler picks the bar call that fits the change. Bind sends no starting values, so the
 * caller has to initialise the bar first.
 */
#include "game/ui/battle/health/HealthBarFeed.h"

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/data/effects/Shield.h"
#include "game/ui/battle/health/HealthBarBehaviour.h"

namespace Halberd {

void HealthBarFeed::Bind(HealthModule& health, ShieldModule* shields, HealthBarBehaviour& bar)
{
    // Lets go of the previous soldier first, so that a feed used again doesn't mix two soldiers'
    // changes on one bar.
    Unbind();
    _bar = &bar;
    _healthModule = &health;
    health.healthChanged.SetBound({this, &Self::OnHealthChanged}, true);
    // A soldier without shields is fed from health alone; Unbind has already left `_shieldModule`
    // null.
    if (!shields) {
        return;
    }
    _shieldModule = shields;
    shields->shieldAdded.SetBound({this, &Self::OnShieldAdded}, true);
    shields->shieldChanged.SetBound({this, &Self::OnShieldChanged}, true);
    shields->broken.SetBound({this, &Self::OnShieldBroken}, true);
    shields->vanished.SetBound({this, &Self::OnShieldRemoved}, true);
    shields->destroyed.SetBound({this, &Self::OnShieldRemoved}, true);
}

void HealthBarFeed::Unbind()
{
    // Either module may be gone or never bound, so each is checked by itself. Every event bound in
    // Bind needs its line here.
    if (_healthModule) {
        _healthModule->healthChanged.Unbind({this, &Self::OnHealthChanged});
    }
    if (_shieldModule) {
        _shieldModule->shieldAdded.Unbind({this, &Self::OnShieldAdded});
        _shieldModule->shieldChanged.Unbind({this, &Self::OnShieldChanged});
        _shieldModule->broken.Unbind({this, &Self::OnShieldBroken});
        _shieldModule->vanished.Unbind({this, &Self::OnShieldRemoved});
        _shieldModule->destroyed.Unbind({this, &Self::OnShieldRemoved});
    }
    _healthModule = nullptr;
    _shieldModule = nullptr;
}

void HealthBarFeed::OnHealthChanged(HealthModule& module)
{
    if (!_bar) {
        return;
    }
    // The sign picks the call: -30 goes to Damage as -30, 15 goes to Heal, and 0 leaves the bar
    // alone.
    const float delta = module.LastDamageDelta();
    if (delta < 0) {
        _bar->Damage(delta);
    } else if (delta > 0) {
        _bar->Heal(delta);
    }
}

void HealthBarFeed::OnShieldAdded(ShieldModule&, Shield& shield)
{
    if (_bar) {
        // Passes the new shield's own value, not the module's total.
        _bar->Shield(shield.CurrentValue());
    }
}

void HealthBarFeed::OnShieldChanged(ShieldModule&, float delta)
{
    if (_bar) {
        _bar->Damage(delta);
    }
}

void HealthBarFeed::OnShieldBroken(ShieldModule&, float)
{
    if (_bar) {
        // Clears the shield layer without asking for the total, unlike OnShieldRemoved.
        _bar->ClearShield();
    }
}

void HealthBarFeed::OnShieldRemoved(ShieldModule& module, Shield& shield)
{
    if (!_bar) {
        return;
    }
    // One of several shields went: the bar loses that one's share.
    if (module.TotalShield() > 0) {
        _bar->Damage(shield.CurrentValue());
    } else {
        _bar->ClearShield();
    }
}

} // namespace Halberd
