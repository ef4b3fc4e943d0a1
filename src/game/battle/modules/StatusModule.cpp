/*
 * Keeps a soldier's statuses in one map by kind and tells listeners when one starts, is lengthened
 * or ends. AddStatus scales the duration, then either lengthens the active status or tags the
 * soldier and stores a new one. A timed status reports its end to OnStatusEnded, which uses the
 * same RemoveStatus as an explicit removal, so both ways out dispose the status and raise the same
 * signal.
 */
#include "game/battle/modules/StatusModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/effects/Status.h"
#include "game/helpers/battle/StatusHelper.h"

#include <algorithm>

namespace Halberd {
namespace {

/// The shortest crowd control, in seconds.
constexpr float MINIMUM_CONTROL_DURATION = 0.1f;

} // namespace

StatusModule::StatusModule() = default;

// Defined here, where Status is a complete type; the header only declares its name.
StatusModule::~StatusModule() = default;

bool StatusModule::IsCrowdControlled() const
{
    return Stunned() || Rooted() || Silenced() || Blinded() || Feared() || Taunted() || Dazed();
}

// A soldier that is only rooted, blinded, taunted or dazed can still cast.
bool StatusModule::CanCastAbility() const
{
    return !Stunned() && !Silenced() && !Feared() && !Confused();
}

void StatusModule::AddStatus(StatusKind statusEnum, float duration, Quillon::Agent& originAgent)
{
    // Holds the module until the call ends, because the tag and the signals run other code that
    // could release it.
    const Ref<StatusModule> keep = this;
    _lastOriginAgent = &originAgent;
    duration = ScaleControlDuration(statusEnum, duration, originAgent);
    if (const Ref<Status> active = _statuses.GetOr(statusEnum, nullptr)) {
        ExtendStatus(*active, statusEnum, duration);
        return;
    }

    // The tag starts the status's behaviours at once, and they may add the same status meanwhile.
    if (owner) {
        if (const Ref<Quillon::ArchetypeModule> archetype = owner->GetModule<Quillon::ArchetypeModule>()) {
            archetype->AddTag(EnumName(statusEnum));
        }
    }
    const auto status = New<Status>(statusEnum, duration, originAgent);
    if (status->HasTimer()) {
        status->ended.Bind({this, &StatusModule::OnStatusEnded});
    }
    if (const Ref<Status> active = _statuses.GetOr(statusEnum, nullptr)) {
        status->Dispose();
        ExtendStatus(*active, statusEnum, duration);
        return;
    }
    _statuses.GetOrAdd(statusEnum) = status;
    statusAdded.Execute(*this, statusEnum, duration);
}

float StatusModule::ScaleControlDuration(StatusKind kind, float duration, Quillon::Agent& originAgent) const
{
    // Endless durations must skip the scaling: the minimum below would turn a 0 into a status of
    // 0.1 seconds.
    if (duration <= 0 || !StatusHelper::IsControlStatus(kind)) {
        return duration;
    }
    const Ref<StatModule> ownStats = owner ? owner->GetModule<StatModule>() : nullptr;
    const Ref<StatModule> originStats = originAgent.GetModule<StatModule>();
    const float controlled = ownStats ? ownStats->Stat().crowdControlledDuration : 0.0f;
    const float control = originStats ? originStats->Stat().crowdControlDuration : 0.0f;
    // With 0.3 on the soldier, 0.1 on the origin and 2 seconds, this gives (1 - 0.3 + 0.1) * 2 =
    // 1.6 seconds. With 1.0 and 0 the product is 0, and the minimum of 0.1 applies.
    return std::max(MINIMUM_CONTROL_DURATION, (1 - controlled + control) * duration);
}

void StatusModule::ExtendStatus(Status& status, StatusKind kind, float duration)
{
    // An endless status stays endless, and no update is announced.
    if (!status.HasTimer()) {
        return;
    }
    status.AddTimeToTimer(duration);
    statusUpdated.Execute(*this, kind, duration);
}

void StatusModule::RemoveStatus(StatusKind statusEnum)
{
    const Ref<Status> status = _statuses.GetOr(statusEnum, nullptr);
    if (!status) {
        return;
    }
    status->Dispose();
    _statuses.Remove(statusEnum);
    // Raised after the removal, so a listener that asks HasStatus already gets false.
    statusEnded.Execute(*this, statusEnum);
}

void StatusModule::OnStatusEnded(AOverTimeEffect& effect)
{
    const auto& status = static_cast<Status&>(effect);
    // Only the stored object may end its kind; a late call from a replaced status must not remove
    // its successor.
    if (_statuses.GetOr(status.StatusEnum(), nullptr).Get() == &status) {
        RemoveStatus(status.StatusEnum());
    }
}

void StatusModule::Reset()
{
    AbstractModule::Reset();
    statusAdded.Dispose();
    statusUpdated.Dispose();
    statusEnded.Dispose();
}

void StatusModule::OnDispose()
{
    AbstractModule::OnDispose();
    // The statuses' timers are let go of with their listeners, so that none of them reaches this module later.
    for (const auto& [kind, status] : _statuses) {
        status->Dispose();
    }
    _statuses.Clear();
    statusAdded.Dispose();
    statusUpdated.Dispose();
    statusEnded.Dispose();
    _lastOriginAgent.Reset();
}

} // namespace Halberd
