#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/containers/OrderedMap.h"
#include "game/data/effects/Buff.h"
#include "game/data/stats/Stat.h"
#include "game/data/stats/StatusKind.h"

#include <span>
#include <vector>

namespace Quillon {
class Agent;
}

namespace Halberd {

class SoldierConfig;
class SoldierProgression;

/// A soldier's numbers for one battle: the base from its progression and pre-battle bonuses, and the current stats
/// that buffs and debuffs raise and lower. Every rule that needs a number of the soldier reads `Stat()`.
class StatModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(StatModule, Quillon::AbstractModule);

public:
    /// A buff that an ability or a node gives to a soldier.
    struct BuffRequest
    {
        BuffRequest(Handle<Quillon::Agent> agent, int buffId, int buffStatIndex, bool isRemovable, bool isDuplicable,
                    bool isBuff, bool bypassFeedback, float statFlatValue, float statPercentValue, float duration,
                    bool hideInHealthbar);

        /// The soldier that receives the buff.
        Handle<Quillon::Agent> agent;
        int buffId = 0;
        int buffStatIndex = 0;
        float statFlatValue = 0;
        float statPercentValue = 0;

        /// Seconds; 0 or less for no end.
        float duration = 0;
        bool isRemovable = true;
        bool isDuplicable = true;
        bool isBuff = true;
        bool bypassFeedback = false;
        bool hideInHealthbar = false;
    };

    /// The buff requests of one ability cast, announced together when it ends.
    struct DistributionRequest
    {
        /// NO_REQUEST_ID for none.
        int requestID = 0;
        Handle<Quillon::Agent> agentRequester;
        bool isBuff = true;
        bool fromHealthbar = false;
    };

    static constexpr int NO_REQUEST_ID = static_cast<int>(0x80000000);

    /// Raised by the tenacity filter when this soldier resists a negative status.
    Signal<StatModule&> tenacitySuccess;

    Signal<StatModule&, Buff&> buffAdded;
    Signal<StatModule&, Buff&> buffEdited;

    /// True when the buff's time ran out.
    Signal<StatModule&, Buff&, bool> buffRemoved;

    /// A buff is announced, for the presentation.
    Signal<const BuffRequest&> buffAdditionStarted;

    /// The buffs copied from the battle log.
    std::vector<int> copiedBuffIds;

    /// Each value of `statIdToPercentage` becomes a pre-battle buff of that many times the stat: 1.2 is +20 %.
    StatModule(const SoldierConfig& soldierConfig, Ref<SoldierProgression> soldierProgression,
               const Halberd::Stat& calculatedStat, std::vector<Ref<Buff>> preBattleBuffs,
               const OrderedMap<uint32_t, float>& statIdToPercentage);

    /// A deployed agent's stats: the same numbers, and copies of the parent's buffs that run no timer of their own.
    explicit StatModule(const StatModule& parent);

    const Halberd::Stat& Stat() const { return _stat; }
    Halberd::Stat& Stat() { return _stat; }
    const Halberd::Stat& BaseStat() const { return _baseStat; }
    const Ref<SoldierProgression>& GetSoldierProgression() const { return _soldierProgression; }
    bool IsBuffed() const { return _buffCount > 0; }
    bool IsDebuffed() const { return _debuffCount > 0; }
    const OrderedMap<int, Ref<Buff>>& BuffIdToBuff() const { return _buffIdToBuff; }

    /// Applies a buff now, or edits the active buff of the same id. Ignored for a receiver that is not alive.
    void ApplyBuffRequest(const BuffRequest& request);

    /// Announces a buff to the presentation, when the receiver is alive.
    void AddBuffRequest(const BuffRequest& request);

    bool HasBuff(int buffId) const { return _buffIdToBuff.Contains(buffId); }
    void AddBuff(int buffId, int buffStatIndex, float statFlatValue, float statPercentValue, float duration,
                 bool isRemovable, bool isDuplicable);

    /// The buff starts its first duration again.
    void EditBuff(int buffId, float statValue, float percentValue, float duration);
    void RemoveBuff(int buffId, bool endedNaturally);

    /// The removable buffs, and the removable debuffs.
    void RemoveBuffs();
    void RemoveDebuffs();

    bool IsImmuneToStatus(StatusKind statusEnum) const;

    /// A percentage of a stat whose base is 0 counts as flat points, and the buff keeps them as such.
    static void ApplyBuff(Halberd::Stat& targetStat, Buff& buff, const Halberd::Stat& baseStat);
    void RevertBuff(const Buff& buff, const Halberd::Stat& baseStat);

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnBuffEnded(AOverTimeEffect& effect);
    void RemoveBuffsOfSign(bool isDebuff);

    Halberd::Stat _baseStat;
    Halberd::Stat _stat;
    Ref<SoldierProgression> _soldierProgression;
    Handle<Quillon::Environment> _environment;
    int _buffCount = 0;
    int _debuffCount = 0;
    OrderedMap<int, Ref<Buff>> _buffIdToBuff;
};

} // namespace Halberd
