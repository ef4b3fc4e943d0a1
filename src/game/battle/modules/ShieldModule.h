#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"

#include <vector>

namespace Halberd {

class AOverTimeEffect;
class Shield;
class StatModule;

/// A soldier's temporary shields. Each is a pool of points with its own lifetime that takes damage before the hit
/// points do; the earliest shield still present takes it first.
class ShieldModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(ShieldModule, Quillon::AbstractModule);

public:
    /// The lifetime of every shield, in seconds.
    static constexpr uint32_t SHIELD_LIFETIME_ID = 0xEA739E44;
    static constexpr Quillon::AgentId NO_AGENT = 0xFFFFFFFF;

    /// The total changed by that negative amount.
    Signal<ShieldModule&, float> shieldChanged;
    Signal<ShieldModule&, Shield&> shieldAdded;

    /// A damage used up the last shield; the amount absorbed, negative.
    Signal<ShieldModule&, float> broken;

    /// A shield's time ran out with points left.
    Signal<ShieldModule&, Shield&> vanished;

    /// A shield was destroyed whole.
    Signal<ShieldModule&, Shield&> destroyed;

    /// `constants` is the shield module's table of the constants model.
    explicit ShieldModule(OrderedMap<uint32_t, float> constants);
    ~ShieldModule() override;

    float TotalShield() const { return _shield; }
    /// Seconds that a shield lasts; 0 when the constant is missing.
    float ShieldDuration() const { return _constants.GetOr(SHIELD_LIFETIME_ID, 0.0f); }

    /// The newest first.
    const std::vector<Ref<Shield>>& Shields() const { return _shields; }
    Quillon::AgentId LastOriginAgentId() const { return _lastOriginAgentId; }

    /// Grows by the owner's SHIELD_RECEIVED. Throws when the lifetime constant is missing.
    void AddShield(Quillon::AgentId originAgentId, float baseValue);

    /// Takes what it can of a damage (a negative change), and leaves in `deltaValue` what it let through.
    void AbsorbDeltaDamage(float& deltaValue);

    /// A modifier of exactly 1 destroys the shield whole, any other takes that share of its points.
    void DestroyShield(Shield& shield, float modifier);

    /// The earliest shield still present.
    void DestroyMostRecentShield(float modifier);
    void DestroyAllShields(float modifier);

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnShieldEnded(AOverTimeEffect& effect);
    void OnStatModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void RemoveShield(const Shield& shield);
    void ClampTotal();

    OrderedMap<uint32_t, float> _constants;
    Handle<StatModule> _statModule;
    float _shield = 0;
    std::vector<Ref<Shield>> _shields;
    Quillon::AgentId _lastOriginAgentId = NO_AGENT;
};

} // namespace Halberd
