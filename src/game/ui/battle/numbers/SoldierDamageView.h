#pragma once

#include "game/data/symbols/TreeEnums.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Halberd {

class FeedbackModule;
class HealthModule;
class ShieldModule;
class SoldierDamageBehaviour;

/// Turns a soldier's health, shield and feedback signals into the numbers and words over its canvas. The numbers of
/// the two teams drift to opposite sides.
class SoldierDamageView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierDamageView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierDamageView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    const Handle<SoldierDamageBehaviour>& damageBehaviour() const { return _damageBehaviour; }

private:
    void OnCustomDestroy() override;

    void OnHealthChanged(HealthModule& module);
    void OnShotFailed();
    void OnTextChanged(const std::string& text, FeedbackEnum kind);
    void OnShieldChanged(ShieldModule& module, float amount);
    bool ShowsUntypedChange(const Quillon::Agent* origin) const;

    Ref<Engine::Template> _damageTemplate;
    float _blueTeamDamageTextOffsetX = -15;
    float _redTeamDamageTextOffsetX = 15;
    Handle<FeedbackModule> _feedbackModule;
    Handle<HealthModule> _healthModule;
    Handle<ShieldModule> _shieldModule;
    Handle<SoldierDamageBehaviour> _damageBehaviour;
};

} // namespace Halberd
