/*
 * Keeps a soldier's current stats as a base plus the shares of its active buffs. Each share is
 * worked out from the base and not from the current value, so buffs do not compound and can be
 * taken off in any order. AddBuffRequest only announces a request, while ApplyBuffRequest edits an
 * active buff or adds a new one. Removal by id, by sign or by timer ends in RemoveBuff, which
 * updates the map, the counts and the stats before it tells the listeners.
 */
#include "game/battle/modules/StatModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/StatusHelper.h"

namespace Halberd {
namespace {

// An agent that is gone, or has no health module, counts as not alive.
bool IsAliveSoldier(const Handle<Quillon::Agent>& agent)
{
    if (!agent) {
        return false;
    }
    const Ref<HealthModule> health = agent->GetModule<HealthModule>();
    return health && health->IsAlive();
}

} // namespace

StatModule::BuffRequest::BuffRequest(Handle<Quillon::Agent> agent, int buffId, int buffStatIndex, bool isRemovable,
                                     bool isDuplicable, bool isBuff, bool bypassFeedback, float statFlatValue,
                                     float statPercentValue, float duration, bool hideInHealthbar)
    : agent(std::move(agent)),
      buffId(buffId),
      buffStatIndex(buffStatIndex),
      statFlatValue(statFlatValue),
      statPercentValue(statPercentValue),
      duration(duration),
      isRemovable(isRemovable),
      isDuplicable(isDuplicable),
      isBuff(isBuff),
      bypassFeedback(bypassFeedback),
      hideInHealthbar(hideInHealthbar)
{
}

StatModule::StatModule(const SoldierConfig& soldierConfig, Ref<SoldierProgression> soldierProgression,
                       const Halberd::Stat& calculatedStat, std::vector<Ref<Buff>> preBattleBuffs,
                       const OrderedMap<uint32_t, float>& statIdToPercentage)
    : _soldierProgression(std::move(soldierProgression))
{
    Halberd::Stat working = calculatedStat;
    for (const auto& [statId, value] : statIdToPercentage) {
        // The values are factors, while a buff takes the change: 1.2 becomes 0.2, 0.9 becomes -0.1
        // and 1 changes nothing.
        preBattleBuffs.push_back(New<Buff>(static_cast<int>(statId), 0.0f, value - 1, false, false));
    }
    // Pre-battle buffs live only in the base: no timer, no entry among the active buffs.
    _soldierProgression->UpdateStat(working, soldierConfig, preBattleBuffs, false);
    _baseStat = working;
    _stat = _baseStat;
}

// The current stats are copied with the buffs' shares already in them, so the loop rebuilds the
// entries without applying them again. Listeners are not copied, while the progression is shared
// with the parent.
StatModule::StatModule(const StatModule& parent)
    : AbstractModule(),
      _baseStat(parent._baseStat),
      _stat(parent._stat),
      _soldierProgression(parent._soldierProgression),
      _environment(parent._environment)
{
    // Copies without timers: the parent's buffs keep their own, and disposing this module leaves them running.
    for (const auto& [id, buff] : parent._buffIdToBuff) {
        const auto copy = New<Buff>(buff->Id(), buff->StatIndex(), buff->statFlatValue, buff->statPercentValue,
                                    buff->isRemovable, buff->isDuplicable);
        _buffIdToBuff.GetOrAdd(id) = copy;
        ++(copy->IsDebuff() ? _debuffCount : _buffCount);
    }
}

void StatModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
}

void StatModule::ApplyBuffRequest(const BuffRequest& request)
{
    if (!IsAliveSoldier(request.agent)) {
        return;
    }
    // Id 0 is never edited, but goes on to AddBuff. The agent checked above is the request's,
    // whereas AddBuffRequest checks the owner.
    if (request.buffId != 0 && HasBuff(request.buffId)) {
        EditBuff(request.buffId, request.statFlatValue, request.statPercentValue, request.duration);
        return;
    }
    AddBuff(request.buffId, request.buffStatIndex, request.statFlatValue, request.statPercentValue, request.duration,
            request.isRemovable, request.isDuplicable);
}

void StatModule::AddBuffRequest(const BuffRequest& request)
{
    if (IsAliveSoldier(owner)) {
        buffAdditionStarted.Execute(request);
    }
}

// Listeners are told last, when the map, the count and the stats already include the buff.
void StatModule::AddBuff(int buffId, int buffStatIndex, float statFlatValue, float statPercentValue, float duration,
                         bool isRemovable, bool isDuplicable)
{
    // A new buff under the id of an active one takes its place: kept, the old one's share would stay for good.
    RemoveBuff(buffId, false);
    const auto buff =
        New<Buff>(buffId, buffStatIndex, statFlatValue, statPercentValue, duration, isRemovable, isDuplicable);
    _buffIdToBuff.GetOrAdd(buffId) = buff;
    ++(buff->IsDebuff() ? _debuffCount : _buffCount);
    ApplyBuff(_stat, *buff, _baseStat);
    if (buff->HasTimer()) {
        buff->ended.Bind({this, &StatModule::OnBuffEnded});
    }
    buffAdded.Execute(*this, *buff);
}

// The id must belong to an active buff, which ApplyBuffRequest checks beforehand.
void StatModule::EditBuff(int buffId, float statValue, float percentValue, float duration)
{
    const Ref<Buff> buff = _buffIdToBuff.At(buffId);
    // The old share has to come off before the values are overwritten, as it is worked out from
    // them. With a current stat of 110, a flat 10 changed to 15 goes through 100 to 115.
    RevertBuff(*buff, _baseStat);
    buff->statFlatValue = statValue;
    buff->statPercentValue = percentValue;
    // The buff runs its first duration again, as balancing expects; `duration` is kept for the callers' sake.
    (void)duration;
    buff->RefreshTimer();
    ApplyBuff(_stat, *buff, _baseStat);
    buffEdited.Execute(*this, *buff);
}

// An unknown id is passed over in silence, which AddBuff relies on for a new buff. The local
// reference keeps the buff alive for the listeners after it has left the map.
void StatModule::RemoveBuff(int buffId, bool endedNaturally)
{
    const Ref<Buff> buff = _buffIdToBuff.GetOr(buffId, nullptr);
    if (!buff) {
        return;
    }
    // Counted under its sign of now: an edit that changed the sign moved it.
    int& count = buff->IsDebuff() ? _debuffCount : _buffCount;
    count = std::max(0, count - 1);
    buff->Dispose();
    RevertBuff(*buff, _baseStat);
    _buffIdToBuff.Remove(buffId);
    buffRemoved.Execute(*this, *buff, endedNaturally);
}

void StatModule::RemoveBuffs()
{
    RemoveBuffsOfSign(false);
}

void StatModule::RemoveDebuffs()
{
    RemoveBuffsOfSign(true);
}

void StatModule::RemoveBuffsOfSign(bool isDebuff)
{
    // RemoveBuff takes entries out of the map, which must not happen while the map is being
    // walked. If a listener has already removed a later buff, its turn here does nothing.
    std::vector<Ref<Buff>> snapshot;
    for (const auto& [id, buff] : _buffIdToBuff) {
        snapshot.push_back(buff);
    }
    for (const Ref<Buff>& buff : snapshot) {
        if (buff->isRemovable && buff->IsDebuff() == isDebuff) {
            RemoveBuff(buff->Id(), false);
        }
    }
}

void StatModule::OnBuffEnded(AOverTimeEffect& effect)
{
    // The cast holds because AddBuff binds this handler to buffs only.
    RemoveBuff(static_cast<Buff&>(effect).Id(), true);
}

bool StatModule::IsImmuneToStatus(StatusKind statusEnum) const
{
    // The status value serves as the index of its own immunity stat, where 1 or more means immune.
    // The general immunity below covers negative statuses only.
    if (_stat[static_cast<int>(statusEnum)] >= 1) {
        return true;
    }
    return _stat.immuneToNegativeEffects >= 1 && StatusHelper::IsNegativeStatus(statusEnum);
}

// With a base of 200, a flat 10 and 0.25 percent value, the stat rises by 10 + 50 = 60.
void StatModule::ApplyBuff(Halberd::Stat& targetStat, Buff& buff, const Halberd::Stat& baseStat)
{
    const int stat = buff.StatIndex();
    // A share of a zero base would be nothing, so the percent value is added as a flat one: 0.25
    // on a base of 0 adds 0.25. It is written into the buff so that RevertBuff takes off the same
    // amount, and applying the buff twice would add it to the flat value twice.
    if (buff.statPercentValue > 0 && baseStat[stat] == 0) {
        buff.statFlatValue += buff.statPercentValue;
    }
    targetStat[stat] += buff.statFlatValue + baseStat[stat] * buff.statPercentValue;
}

void StatModule::RevertBuff(const Buff& buff, const Halberd::Stat& baseStat)
{
    const int stat = buff.StatIndex();
    _stat[stat] -= buff.statFlatValue + baseStat[stat] * buff.statPercentValue;
}

// Only the listeners of these three events are dropped; the buffs, the stats and
// buffAdditionStarted stay until OnDispose.
void StatModule::Reset()
{
    AbstractModule::Reset();
    buffAdded.Dispose();
    buffEdited.Dispose();
    buffRemoved.Dispose();
}

void StatModule::OnDispose()
{
    AbstractModule::OnDispose();
    _environment.Reset();
    // The buffs are disposed of directly and not through RemoveBuff, so no removal is announced
    // and the stats keep their last values.
    for (const auto& [id, buff] : _buffIdToBuff) {
        buff->Dispose();
    }
    _buffIdToBuff.Clear();
    buffAdded.Dispose();
    buffEdited.Dispose();
    buffRemoved.Dispose();
    buffAdditionStarted.Dispose();
    tenacitySuccess.Dispose();
    _soldierProgression = nullptr;
}

} // namespace Halberd
