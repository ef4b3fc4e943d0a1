#pragma once

#include "base/types/Enum.h"
#include "game/data/effects/AOverTimeEffect.h"

namespace Halberd {

enum class BuffKind
{
    ALL,
    BUFF,
    DEBUFF
};
ENUM_NAMES(BuffKind, ALL, BUFF, DEBUFF)

/// A change of one stat, for a while or for the whole battle.
class Buff final : public AOverTimeEffect
{
public:
    float statFlatValue = 0;

    /// 0.1 is +10 %.
    float statPercentValue = 0;

    /// Whether a cleanse may remove it, and whether it may be copied to other soldiers.
    bool isRemovable = true;
    bool isDuplicable = true;

    /// Counts from 1 for as long as the process lives.
    static int GetNextId();

    /// Untimed, with the next id.
    Buff(int statIndex, float flatValue, float percentValue, bool removable, bool duplicable);

    /// Untimed.
    Buff(int buffId, int statIndex, float flatValue, float percentValue, bool removable, bool duplicable);

    /// Timed, and started, when `duration` is above 0.
    Buff(int buffId, int statIndex, float flatValue, float percentValue, float duration, bool removable,
         bool duplicable);

    /// The copy of a timed buff has a timer of the same length, which is not started.
    Buff(const Buff& other);

    void InitializeBaseParameters(int buffId, int statIndex, float flatValue, float percentValue, bool removable,
                                  bool duplicable);

    int Id() const { return _buffId; }
    int StatIndex() const { return _statIndex; }
    bool IsDebuff() const { return statFlatValue + statPercentValue < 0; }

    /// The lowest float for an untimed buff.
    float Duration() const;

    std::string ToString() const;

private:
    int _buffId = -1;
    int _statIndex = -1;
};

} // namespace Halberd
