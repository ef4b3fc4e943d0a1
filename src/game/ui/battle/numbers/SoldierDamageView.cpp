/*
 * Listens to the health, shield and feedback modules of one agent and turns their signals into
 * calls on a damage display made from a template. SetAgent creates the display and binds the
 * handlers, and OnCustomDestroy unbinds the same ones. A health signal ends as a number, as the
 * blocked word or as nothing, while a shield signal gives an outlined number whose type and share
 * are read from the health module. The team handed to the display is that of the soldier shown,
 * not of the one who struck.
 */
#include "game/ui/battle/numbers/SoldierDamageView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"

#include <cmath>

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;

void SoldierDamageView::Describe(TypeBuilder<SoldierDamageView>& type)
{
    // SetAgent dereferences the template without a null test, so this field has to be filled in.
    type.Field("damageTemplate", &Self::_damageTemplate).Required();
    type.Field("blueTeamDamageTextOffsetX", &Self::_blueTeamDamageTextOffsetX);
    type.Field("redTeamDamageTextOffsetX", &Self::_redTeamDamageTextOffsetX);
}

void SoldierDamageView::SetAgent(Environment& environment, Agent& agent)
{
    // While an agent is set, further calls do nothing. A second pass would make another display
    // and overwrite the handles needed to unbind the first agent's modules.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    SceneObject& display = Instantiate(*_damageTemplate, &Owner());
    _damageBehaviour = &display.RequireComponent<SoldierDamageBehaviour>();
    // Any team other than the blue one gets the red offset.
    const bool isBlue = agent.teamName == TeamHelper::BLUE;
    _damageBehaviour->offsetX = isBlue ? _blueTeamDamageTextOffsetX : _redTeamDamageTextOffsetX;

    _healthModule = agent.GetModule<HealthModule>();
    if (_healthModule) {
        _healthModule->healthChanged.SetBound({this, &Self::OnHealthChanged}, true);
        _healthModule->shotFailedOnTarget.SetBound({this, &Self::OnShotFailed}, true);
    }
    _feedbackModule = agent.GetModule<FeedbackModule>();
    if (_feedbackModule) {
        _feedbackModule->textChanged.SetBound({this, &Self::OnTextChanged}, true);
    }
    _shieldModule = agent.GetModule<ShieldModule>();
    if (_shieldModule) {
        _shieldModule->shieldChanged.SetBound({this, &Self::OnShieldChanged}, true);
        _shieldModule->broken.SetBound({this, &Self::OnShieldChanged}, true);
    }
}

// Mirrors the bindings of SetAgent, so a signal bound there needs its Unbind here. The handles are
// cleared only afterwards, since they are what the signals are reached through.
void SoldierDamageView::OnCustomDestroy()
{
    if (_healthModule) {
        _healthModule->healthChanged.Unbind({this, &Self::OnHealthChanged});
        _healthModule->shotFailedOnTarget.Unbind({this, &Self::OnShotFailed});
    }
    if (_feedbackModule) {
        _feedbackModule->textChanged.Unbind({this, &Self::OnTextChanged});
    }
    if (_shieldModule) {
        _shieldModule->shieldChanged.Unbind({this, &Self::OnShieldChanged});
        _shieldModule->broken.Unbind({this, &Self::OnShieldChanged});
    }
    _healthModule = nullptr;
    _feedbackModule = nullptr;
    _shieldModule = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierDamageView::OnHealthChanged(HealthModule& module)
{
    if (!_damageBehaviour || !_agent) {
        return;
    }
    const Ref<Agent> origin = _environment ? _environment->GetAgentById(module.LastOriginAgentId()) : nullptr;
    const float delta = module.LastDamageDelta();
    const std::string& team = _agent->teamName;
    if (!Math::Approximately(delta, 0)) {
        const DamageType type = module.LastDamageType();
        if (type != DamageType::NONE || ShowsUntypedChange(origin.Get())) {
            // Rounds the size up so that a small change does not read as 0: a delta of -0.4 shows
            // 1 and -12.2 shows 13. The share keeps its sign, so -30 of 200 gives -0.15.
            const int value = static_cast<int>(std::ceil(std::abs(delta)));
            _damageBehaviour->SetSoldierDamage(value, type, delta / module.MaxHealth(), team, false);
        }
        // Leaves even when no number was shown, so that a change hidden for want of a type is not
        // announced as blocked below.
        return;
    }
    const auto* soldierHealth = dynamic_cast<const SoldierHealthModule*>(&module);
    // Absorbed damage can also leave the health as it was, and must not be called blocked. A
    // module that is no SoldierHealthModule counts as having absorbed nothing.
    const bool absorbed = soldierHealth && !Math::Approximately(soldierHealth->LastAbsorbedDamage(), 0);
    // Without a known origin, or with one from the soldier's own team, an unchanged health shows
    // nothing.
    if (origin && origin->teamName != team && !absorbed) {
        _damageBehaviour->SetSoldierDamageText("DAMAGE_BLOCKED"_key.GetReadable(true), module.LastDamageType(), team);
    }
}

// Decides whether a change of type NONE gets a number. A referee's does whatever its tags, anyone
// else's needs the BURST tag, and an origin without an ArchetypeModule counts as untagged.
bool SoldierDamageView::ShowsUntypedChange(const Agent* origin) const
{
    if (!origin) {
        return false;
    }
    if (origin->jobName == JobHelper::REFEREE) {
        return true;
    }
    const Ref<Quillon::ArchetypeModule> tags = origin->GetModule<Quillon::ArchetypeModule>();
    return tags && tags->HasTag(TagHelper::BURST);
}

void SoldierDamageView::OnShotFailed()
{
    if (_damageBehaviour && _agent) {
        // The signal brings no damage type, so a miss takes the look of NORMAL.
        _damageBehaviour->SetSoldierDamageText("DAMAGE_MISSED"_key.GetReadable(true), DamageType::NORMAL,
                                               _agent->teamName);
    }
}

void SoldierDamageView::OnTextChanged(const std::string& text, FeedbackEnum kind)
{
    if (_damageBehaviour) {
        _damageBehaviour->SetSoldierText(text, kind);
    }
}

void SoldierDamageView::OnShieldChanged(ShieldModule&, float amount)
{
    // The health module is required here too, because the shield signal carries only an amount.
    if (!_damageBehaviour || !_healthModule || !_agent) {
        return;
    }
    const HealthModule& health = *_healthModule;
    const int value = static_cast<int>(std::ceil(std::abs(amount)));
    // The share comes from the last health change, not from the shield amount: with a maximum of
    // 200, an amount of 50 and a last delta of -20 show 50 with a share of -0.1.
    const float share = health.LastDamageDelta() / health.MaxHealth();
    _damageBehaviour->SetSoldierDamage(value, health.LastDamageType(), share, _agent->teamName, true);
}

} // namespace Halberd
