/*
 * Sets up the change of a stat through a chain of constructors that ends in
 * `InitializeBaseParameters`. The timed and the copying constructor then add a timer, but only the
 * timed one starts it.
 */
#include "game/data/effects/Buff.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Timer.h"
#include "base/text/Numbers.h"
#include "game/data/stats/StatType.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char TIMER_NAME[] = "Buff";

} // namespace

int Buff::GetNextId()
{
    return static_cast<int>(Quillon::IdCounter<Buff>::Next()) + 1;
}

Buff::Buff(int statIndex, float flatValue, float percentValue, bool removable, bool duplicable)
    : Buff(GetNextId(), statIndex, flatValue, percentValue, removable, duplicable)
{
}

Buff::Buff(int buffId, int statIndex, float flatValue, float percentValue, bool removable, bool duplicable)
{
    InitializeBaseParameters(buffId, statIndex, flatValue, percentValue, removable, duplicable);
}

Buff::Buff(int buffId, int statIndex, float flatValue, float percentValue, float duration, bool removable,
           bool duplicable)
    : Buff(buffId, statIndex, flatValue, percentValue, removable, duplicable)
{
    if (duration > 0) {
        // The tick period is the whole duration, so no tick comes part-way through.
        CreateTimer(TIMER_NAME, duration, duration);
        StartTimer();
    }
}

// The copy keeps the id of the original, so an id alone does not tell them apart. The listeners
// are not taken over, and the caller has to call `StartTimer` to set a timed copy running.
Buff::Buff(const Buff& other)
    : Buff(other._buffId, other._statIndex, other.statFlatValue, other.statPercentValue, other.isRemovable,
           other.isDuplicable)
{
    // An untimed buff reports the lowest float, which fails this test, so its copy is untimed as
    // well.
    if (const float duration = other.Duration(); duration > 0) {
        CreateTimer(TIMER_NAME, duration, duration);
    }
}

// Leaves the timer alone: calling it on an existing buff changes its id, stat and values but not
// how long it runs.
void Buff::InitializeBaseParameters(int buffId, int statIndex, float flatValue, float percentValue, bool removable,
                                    bool duplicable)
{
    _buffId = buffId;
    _statIndex = statIndex;
    statFlatValue = flatValue;
    statPercentValue = percentValue;
    isRemovable = removable;
    isDuplicable = duplicable;
}

float Buff::Duration() const
{
    // `lowest()` is the most negative float. `min()` would be a tiny positive number and would
    // pass the tests for a duration above 0.
    return _timer ? _timer->Time() : std::numeric_limits<float>::lowest();
}

std::string Buff::ToString() const
{
    return fmt::format("Buff id:{}, statIndex:{}, Flatvalue :{}, Percentvalue :{}", _buffId,
                       EnumName(static_cast<StatType>(_statIndex)), Numbers::ToText(statFlatValue),
                       Numbers::ToText(statPercentValue));
}

} // namespace Halberd
