/*
 * Turns what happens to an agent's modules into deltas that a replay can apply and undo. Position
 * is sampled by a timer, while stats, tags and weapon values are recorded when their module raises
 * an event. Binding a track attaches its handlers, and the unbinding methods here detach exactly
 * the same ones, so the two lists must be changed together. Weapon tracks share one helper that
 * turns absolute values into differences, and they record the weapon's present value as soon as
 * they are bound.
 */
#include "game/battle/replay/AgentReplayTracks.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Timer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/effects/Buff.h"
#include "game/data/weapons/WeaponConfig.h"

#include <fmt/format.h>

#include <limits>

namespace Halberd {

Ref<Quillon::Timer> ITimedReplayableData::StartTimer(const Quillon::AbstractModule& module, float tickRate)
{
    // A module without an owner still gets a timer, but one with no environment.
    const Handle<Quillon::Agent> agent = module.owner;
    // The timer never ends: the track samples for as long as it is bound.
    const Ref<Quillon::Timer> timer = New<Quillon::Timer>(TIMER_NAME, std::numeric_limits<float>::max(), tickRate,
                                                          false, agent ? agent->GetEnvironment() : nullptr);
    timer->Start();
    return timer;
}

void ITimedReplayableData::StopTimer(Ref<Quillon::Timer>& timer)
{
    // The reference is moved to a local, which keeps the timer alive through both calls even if
    // the track held the last one. An empty reference is simply ignored.
    if (const Ref<Quillon::Timer> stopped = std::move(timer)) {
        stopped->CleanUp();
        stopped->Stop();
    }
}

ReplayablePosition::ReplayablePosition() : AbstractTimedReplayableModuleData(DATA_KEY) {}

void ReplayablePosition::BindModule(Quillon::LocomotionModule& module)
{
    AbstractTimedReplayableModuleData::BindModule(module);
    const Handle<Quillon::Agent> agent = module.owner;
    // The scene object is looked up once, when binding. If the agent has no actor, this is null
    // and the first tick stops the timer.
    _transform = agent && agent->actor ? agent->actor->sceneObject : nullptr;
}

void ReplayablePosition::OnTimerTicked(Quillon::Timer&)
{
    // The agent's body is gone: the track stops sampling and keeps what it has.
    if (!_transform) {
        StopTimer(_timer);
        return;
    }
    const Vector3 position = _transform->transform.Position();
    const Vector3 move = position - _lastRecordedPosition;
    // Squared lengths are compared, which spares a square root: a move of 0.3 on one axis and 0.4
    // on another gives 0.09 + 0.16 = 0.25, a distance of 0.5.
    if (glm::dot(move, move) < MIN_SQUARED_MOVE) {
        return;
    }
    AddDelta(move);
    // Updated only when a delta is recorded. Small steps therefore add up until they pass the
    // threshold, and the deltas always sum to the last recorded position.
    _lastRecordedPosition = position;
}

// The id depends on the index and not on the stat's name; index 3 hashes the prefix followed by
// "3". The buff handlers compare against this same hash.
int ReplayableStat::GetReplayableStatId(int statIndex)
{
    return ReplayTextHash(STAT_PREFIX + std::to_string(statIndex));
}

ReplayableStat::ReplayableStat(int statIndex, float initialValue)
    : AbstractReplayableModuleData(EnumName(static_cast<StatType>(statIndex)))
{
    // The base is given the readable name, while the id is set from the index so that the buff
    // handlers can match it.
    SetId(GetReplayableStatId(statIndex));
    SetInitialValue(initialValue);
}

void ReplayableStat::BindModule(StatModule& module)
{
    AbstractReplayableModuleData::BindModule(module);
    // Every stat track of an agent hears about every buff, so the handlers must pick out those for
    // their own stat.
    module.buffAdded.Bind({this, &ReplayableStat::OnBuffAdded});
    module.buffRemoved.Bind({this, &ReplayableStat::OnBuffRemoved});
}

void ReplayableStat::UnbindModule(StatModule& module)
{
    module.buffAdded.Unbind({this, &ReplayableStat::OnBuffAdded});
    module.buffRemoved.Unbind({this, &ReplayableStat::OnBuffRemoved});
}

// The flat part plus a share of the stat: flat 5 and percent 0.1 on a stat of 200 give 5 + 200 *
// 0.1 = 25. The percent value is thus a fraction. Adding and removing both use this sum, so they
// cancel out as long as the module reports the same stat value both times.
float ReplayableStat::Amount(const StatModule& module, const Buff& buff) const
{
    return buff.statFlatValue + module.Stat()[buff.StatIndex()] * buff.statPercentValue;
}

void ReplayableStat::OnBuffAdded(StatModule& module, Buff& buff)
{
    if (GetReplayableStatId(buff.StatIndex()) == id()) {
        AddDelta(Amount(module, buff));
    }
}

void ReplayableStat::OnBuffRemoved(StatModule& module, Buff& buff, bool)
{
    if (GetReplayableStatId(buff.StatIndex()) == id()) {
        AddDelta(-Amount(module, buff));
    }
}

ReplayableTag::ReplayableTag() : AbstractReplayableModuleData(NAME) {}

void ReplayableTag::BindModule(Quillon::ArchetypeModule& module)
{
    AbstractReplayableModuleData::BindModule(module);
    // The listener is of the kind that takes any tag, so one binding covers them all and the
    // handler learns the tag from its argument.
    module.BindTagAdded(Quillon::ArchetypeModule::AnyTagListener{this, &ReplayableTag::OnTagAdded});
    module.BindTagRemoved(Quillon::ArchetypeModule::AnyTagListener{this, &ReplayableTag::OnTagRemoved});
}

void ReplayableTag::UnbindModule(Quillon::ArchetypeModule& module)
{
    module.UnbindTagAdded(Quillon::ArchetypeModule::AnyTagListener{this, &ReplayableTag::OnTagAdded});
    module.UnbindTagRemoved(Quillon::ArchetypeModule::AnyTagListener{this, &ReplayableTag::OnTagRemoved});
}

void ReplayableTag::OnTagAdded(const std::string& tag)
{
    // The sign in front tells Do and Undo which way the change went; the rest is the tag itself.
    AddDelta("+" + tag);
}

void ReplayableTag::OnTagRemoved(const std::string& tag)
{
    AddDelta("-" + tag);
}

std::string ReplayableTag::WithoutTag(std::string_view value, std::string_view tag)
{
    // The value is a list of whole entries, each ending in ";": a tag that ends another one must not cut it.
    std::string kept;
    // Taking "Tank" out of "Tank;HeavyTank;" drops the first entry and keeps the second, which
    // gives "HeavyTank;". Each entry equal to the tag is dropped, and a tag that is not there
    // leaves the list as it was.
    size_t start = 0;
    while (start < value.size()) {
        const size_t end = value.find(';', start);
        const std::string_view entry = value.substr(start, end == std::string_view::npos ? end : end - start);
        if (entry != tag) {
            kept += entry;
            kept += ';';
        }
        if (end == std::string_view::npos) {
            break;
        }
        // After a closing ";" this equals the size, so the loop ends without making an empty
        // entry.
        start = end + 1;
    }
    return kept;
}

std::string ReplayableTag::Do(const std::string& delta, const std::string& value) const
{
    // Skips the sign. The delta must not be empty, since substr would throw; those recorded above
    // have at least the sign.
    const std::string_view tag = std::string_view(delta).substr(1);
    return delta.starts_with('+') ? value + std::string(tag) + ";" : WithoutTag(value, tag);
}

// The mirror of Do: undoing "+Fire" on "Boss;Fire;" gives "Boss;". Undoing a removal puts the tag
// at the end, so the order of entries may change and should carry no meaning.
std::string ReplayableTag::Undo(const std::string& delta, const std::string& value) const
{
    const std::string_view tag = std::string_view(delta).substr(1);
    return delta.starts_with('+') ? WithoutTag(value, tag) : value + std::string(tag) + ";";
}

// Takes the absolute value and stores the difference: 27 after 30 records -3. An unchanged value
// records nothing, so handlers may be called freely.
void AbstractReplayableWeaponData::RecordValue(int value)
{
    if (value != currentValue()) {
        AddDelta(value - currentValue());
    }
}

ReplayableWeaponState::ReplayableWeaponState() : AbstractReplayableWeaponData(NAME) {}

void ReplayableWeaponState::BindModule(WeaponModule& module)
{
    AbstractReplayableWeaponData::BindModule(module);
    module.stateChanged.Bind({this, &ReplayableWeaponState::OnWeaponStateChanged});
    // Called by hand because no event tells of the state the weapon is already in; the other
    // weapon tracks do likewise.
    OnWeaponStateChanged(module);
}

void ReplayableWeaponState::UnbindModule(WeaponModule& module)
{
    module.stateChanged.Unbind({this, &ReplayableWeaponState::OnWeaponStateChanged});
}

void ReplayableWeaponState::OnWeaponStateChanged(WeaponModule& module)
{
    // The state is recorded as its number, so a delta is a difference of enumerators and means
    // something only when added to the value before it.
    RecordValue(static_cast<int>(module.State()));
}

std::string ReplayableWeaponState::currentStringValue() const
{
    return EnumName(static_cast<WeaponState>(currentValue()));
}

ReplayableWeaponBlockState::ReplayableWeaponBlockState() : AbstractReplayableWeaponData(NAME) {}

void ReplayableWeaponBlockState::BindModule(WeaponModule& module)
{
    AbstractReplayableWeaponData::BindModule(module);
    module.blockerChanged.Bind({this, &ReplayableWeaponBlockState::OnWeaponBlockerChanged});
    OnWeaponBlockerChanged(module);
}

void ReplayableWeaponBlockState::UnbindModule(WeaponModule& module)
{
    module.blockerChanged.Unbind({this, &ReplayableWeaponBlockState::OnWeaponBlockerChanged});
}

void ReplayableWeaponBlockState::OnWeaponBlockerChanged(WeaponModule& module)
{
    // All blockers travel as one integer, and the delta is plain arithmetic: going from 5 to 1
    // records -4.
    RecordValue(module.ShootBlockers());
}

std::string ReplayableWeaponBlockState::currentStringValue() const
{
    return WeaponModule::BlockersToString(currentValue());
}

ReplayableWeaponMagazine::ReplayableWeaponMagazine() : AbstractReplayableWeaponData(NAME) {}

void ReplayableWeaponMagazine::BindModule(WeaponModule& module)
{
    AbstractReplayableWeaponData::BindModule(module);
    // Read before the events are bound, because OnWeaponReloaded records this size. It stays as it
    // was at binding, and is 0 for a weapon without a configuration.
    _magazineSize = module.Config() ? module.Config()->magazineSize : 0;
    module.shot.Bind({this, &ReplayableWeaponMagazine::OnWeaponShot});
    module.ammoRefilled.Bind({this, &ReplayableWeaponMagazine::OnWeaponReloaded});
    module.ammoInitialized.Bind({this, &ReplayableWeaponMagazine::OnWeaponReloaded});
    OnWeaponShot(module);
}

void ReplayableWeaponMagazine::UnbindModule(WeaponModule& module)
{
    module.shot.Unbind({this, &ReplayableWeaponMagazine::OnWeaponShot});
    module.ammoRefilled.Unbind({this, &ReplayableWeaponMagazine::OnWeaponReloaded});
    module.ammoInitialized.Unbind({this, &ReplayableWeaponMagazine::OnWeaponReloaded});
}

void ReplayableWeaponMagazine::OnWeaponShot(WeaponModule& module)
{
    RecordValue(module.AmmoLeft());
}

void ReplayableWeaponMagazine::OnWeaponReloaded(WeaponModule&)
{
    // A refill is recorded as a full magazine, without asking the weapon how much ammunition it
    // has.
    RecordValue(_magazineSize);
}

std::string ReplayableWeaponMagazine::currentStringValue() const
{
    // Reads as "27 / 30", the rounds left and then the size.
    return fmt::format("{} / {}", currentValue(), _magazineSize);
}

ReplayableWeaponCritBullets::ReplayableWeaponCritBullets() : AbstractReplayableWeaponData(NAME) {}

void ReplayableWeaponCritBullets::BindModule(WeaponModule& module)
{
    AbstractReplayableWeaponData::BindModule(module);
    // Used only as the total in the text; the recorded value comes from the weapon itself.
    _criticalBulletsCount = module.Config() ? module.Config()->criticalBulletsCount : 0;
    module.shot.Bind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
    module.ammoRefilled.Bind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
    module.ammoInitialized.Bind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
    OnWeaponChanged(module);
}

void ReplayableWeaponCritBullets::UnbindModule(WeaponModule& module)
{
    module.shot.Unbind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
    module.ammoRefilled.Unbind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
    module.ammoInitialized.Unbind({this, &ReplayableWeaponCritBullets::OnWeaponChanged});
}

void ReplayableWeaponCritBullets::OnWeaponChanged(WeaponModule& module)
{
    // Shots, refills and initialisation all lead here, and the weapon is asked anew each time, so
    // it does not matter which event came.
    RecordValue(module.CriticalAmmoLeft());
}

std::string ReplayableWeaponCritBullets::currentStringValue() const
{
    return fmt::format("{} / {}", currentValue(), _criticalBulletsCount);
}

ReplayableWeaponCritFirstIndex::ReplayableWeaponCritFirstIndex() : AbstractReplayableWeaponData(NAME) {}

void ReplayableWeaponCritFirstIndex::BindModule(WeaponModule& module)
{
    AbstractReplayableWeaponData::BindModule(module);
    module.shot.Bind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
    module.ammoRefilled.Bind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
    module.ammoInitialized.Bind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
    // Records the index the weapon has now, so that the track does not wait for the first shot or
    // refill.
    OnWeaponChanged(module);
}

void ReplayableWeaponCritFirstIndex::UnbindModule(WeaponModule& module)
{
    module.shot.Unbind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
    module.ammoRefilled.Unbind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
    module.ammoInitialized.Unbind({this, &ReplayableWeaponCritFirstIndex::OnWeaponChanged});
}

void ReplayableWeaponCritFirstIndex::OnWeaponChanged(WeaponModule& module)
{
    // Only a change of index is stored, so shots that leave it alone add nothing to the track.
    RecordValue(module.FirstCriticalAmmoIndex());
}

} // namespace Halberd
