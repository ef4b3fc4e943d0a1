/*
 * Keeps a list of shields and a running total of their points in step. New shields enter at the
 * front and damage is taken from the back, so the oldest pays first. A shield leaves the list when
 * damage uses it up, when its lifetime ends or when it is destroyed whole, and a signal reports
 * the outcome. The total is corrected before those signals go out, so listeners read the new
 * value.
 */
#include "game/battle/modules/ShieldModule.h"

#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/effects/Shield.h"

#include <algorithm>

namespace Halberd {

ShieldModule::ShieldModule(OrderedMap<uint32_t, float> constants) : _constants(std::move(constants)) {}

ShieldModule::~ShieldModule() = default;

void ShieldModule::Initialize(Quillon::Environment&)
{
    _statModule = owner->GetModule<StatModule>();
    if (!_statModule) {
        // The stats may join the owner later. Until then AddShield counts no bonus.
        owner->moduleAdded.Bind({this, &ShieldModule::OnStatModuleAdded});
    }
}

void ShieldModule::OnStatModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* stats = Cast<StatModule>(&module)) {
        _statModule = stats;
        agent.moduleAdded.Unbind({this, &ShieldModule::OnStatModuleAdded});
    }
}

void ShieldModule::AddShield(Quillon::AgentId originAgentId, float baseValue)
{
    // Stored before the lookup below, so it changes even when a missing constant makes that throw.
    _lastOriginAgentId = originAgentId;
    const float lifetime = _constants.At(SHIELD_LIFETIME_ID);
    // The stat is a share of the base: 100 points with 0.2 give 120, and with -1.5 they give 0.
    const float received = _statModule ? _statModule->Stat().shieldReceived : 0.0f;
    // A shield in debt would let through more damage than came in.
    const float value = std::max(0.0f, baseValue + baseValue * received);
    const auto shield = New<Shield>(lifetime, value);
    shield->ended.Bind({this, &ShieldModule::OnShieldEnded});
    _shield += value;
    _shields.insert(_shields.begin(), shield);
    shieldAdded.Execute(*this, *shield);
}

// With 30 points in the oldest shield and 50 in the next, a change of -40 brings the oldest to -10
// and removes it. The 10 left over bring the next to 40, `deltaValue` ends at zero and the signal
// carries -40.
void ShieldModule::AbsorbDeltaDamage(float& deltaValue)
{
    if (_shields.empty() || deltaValue > 0) {
        return;
    }
    const float incoming = -deltaValue;
    float remaining = incoming;
    while (!_shields.empty()) {
        // The reference keeps the shield alive after `pop_back`, because its overshoot is read
        // afterwards.
        const Ref<Shield> shield = _shields.back();
        shield->ApplyDamage(remaining);
        if (shield->CurrentValue() > 0) {
            remaining = 0;
            break;
        }
        _shields.pop_back();
        remaining = -shield->CurrentValue();
    }
    deltaValue = -remaining;
    _shield = std::max(0.0f, _shield - (incoming - remaining));
    if (_shields.empty()) {
        broken.Execute(*this, remaining - incoming);
    } else {
        shieldChanged.Execute(*this, remaining - incoming);
    }
}

void ShieldModule::OnShieldEnded(AOverTimeEffect& effect)
{
    // Holds the shield through its removal from the list, up to the signal and the disposal.
    const Ref<Shield> shield = &static_cast<Shield&>(effect);
    if (shield->CurrentValue() <= 0) {
        return;
    }
    _shield -= shield->CurrentValue();
    RemoveShield(*shield);
    ClampTotal();
    vanished.Execute(*this, *shield);
    shield->Dispose();
}

void ShieldModule::DestroyShield(Shield& shield, float modifier)
{
    const Ref<Shield> keep = &shield;
    if (shield.CurrentValue() <= 0) {
        return;
    }
    // A modifier of 0.25 takes 20 of 80 points. The shield stays listed, even when this empties
    // it.
    if (modifier != 1) {
        // A share above the whole takes the whole: a shield in debt would let more damage through than came in.
        const float taken = std::min(shield.CurrentValue(), shield.CurrentValue() * modifier);
        _shield -= taken;
        shield.ApplyDamage(taken);
        ClampTotal();
        shieldChanged.Execute(*this, -taken);
        return;
    }
    _shield -= shield.CurrentValue();
    RemoveShield(shield);
    ClampTotal();
    destroyed.Execute(*this, shield);
    shield.Dispose();
}

void ShieldModule::DestroyMostRecentShield(float modifier)
{
    // The back of the list holds the earliest shield still present.
    if (!_shields.empty()) {
        DestroyShield(*_shields.back(), modifier);
    }
}

void ShieldModule::DestroyAllShields(float modifier)
{
    // DestroyShield can erase from the list, so the loop walks a copy.
    const std::vector<Ref<Shield>> snapshot = _shields;
    for (auto shield = snapshot.rbegin(); shield != snapshot.rend(); ++shield) {
        DestroyShield(**shield, modifier);
    }
}

void ShieldModule::RemoveShield(const Shield& shield)
{
    std::erase_if(_shields, [&shield](const Ref<Shield>& listed) { return listed.Get() == &shield; });
}

void ShieldModule::ClampTotal()
{
    // An empty list forces an exact zero, which drops what float rounding left in the total.
    if (_shield <= 0 || _shields.empty()) {
        _shield = 0;
    }
}

void ShieldModule::Reset()
{
    AbstractModule::Reset();
    shieldChanged.Dispose();
    shieldAdded.Dispose();
    broken.Dispose();
    vanished.Dispose();
    destroyed.Dispose();
}

void ShieldModule::OnDispose()
{
    if (owner) {
        owner->moduleAdded.Unbind({this, &ShieldModule::OnStatModuleAdded});
    }
    AbstractModule::OnDispose();
    _constants.Clear();
    _statModule.Reset();
    shieldChanged.Dispose();
    shieldAdded.Dispose();
    broken.Dispose();
    vanished.Dispose();
    destroyed.Dispose();
    for (const Ref<Shield>& shield : _shields) {
        shield->Dispose();
    }
    _shields.clear();
}

} // namespace Halberd
