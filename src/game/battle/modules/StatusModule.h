#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/containers/OrderedMap.h"
#include "game/data/stats/StatusKind.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

class AOverTimeEffect;
class Status;

/// The statuses on a soldier, at most one of each kind. A new status tags the soldier with its name, so that the
/// behaviours of that status start; those behaviours remove the tag.
class StatusModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(StatusModule, Quillon::AbstractModule);

public:
    /// Carries the duration.
    Signal<StatusModule&, StatusKind, float> statusAdded;

    /// Carries the time added.
    Signal<StatusModule&, StatusKind, float> statusUpdated;
    Signal<StatusModule&, StatusKind> statusEnded;

    StatusModule();
    ~StatusModule() override;

    bool HasStatus(StatusKind kind) const { return _statuses.Contains(kind); }
    bool Stunned() const { return HasStatus(StatusKind::STUN); }
    bool Rooted() const { return Stunned() || HasStatus(StatusKind::ROOT); }
    bool Silenced() const { return Stunned() || HasStatus(StatusKind::SILENCE); }
    bool Blinded() const { return Stunned() || HasStatus(StatusKind::BLIND); }
    bool Stealthed() const { return HasStatus(StatusKind::STEALTH); }
    bool Invincible() const { return HasStatus(StatusKind::INVINCIBLE); }
    bool Feared() const { return HasStatus(StatusKind::FEAR); }
    bool Taunted() const { return HasStatus(StatusKind::TAUNT); }
    bool Confused() const { return HasStatus(StatusKind::HACK); }
    bool Dazed() const { return HasStatus(StatusKind::DAZE); }
    bool Weakened() const { return HasStatus(StatusKind::WEAKEN); }
    bool IsCrowdControlled() const;
    bool CanCastAbility() const;

    const OrderedMap<StatusKind, Ref<Status>>& Statuses() const { return _statuses; }
    const Handle<Quillon::Agent>& LastOriginAgent() const { return _lastOriginAgent; }

    /// Starts a status, or lengthens the one of that kind. A duration of 0 or less lasts until removed. Crowd control
    /// is shortened by the soldier's stats and lengthened by the origin's, to no less than 0.1 seconds.
    void AddStatus(StatusKind statusEnum, float duration, Quillon::Agent& originAgent);

    /// Does nothing for a kind that is not active. The tag stays.
    void RemoveStatus(StatusKind statusEnum);

    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnStatusEnded(AOverTimeEffect& effect);
    float ScaleControlDuration(StatusKind kind, float duration, Quillon::Agent& originAgent) const;
    void ExtendStatus(Status& status, StatusKind kind, float duration);

    OrderedMap<StatusKind, Ref<Status>> _statuses;
    Handle<Quillon::Agent> _lastOriginAgent;
};

} // namespace Halberd
