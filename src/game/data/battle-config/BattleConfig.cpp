/*
 * Copies a battle's enemies and ground into a new BattleConfig under the same id. The members that
 * CopyWaves does not assign keep their defaults, so the copy is not a boss battle. Changes to the
 * copy's lists leave the source as it was.
 */
#include "game/data/battle-config/BattleConfig.h"

#include "base/containers/Lists.h"

namespace Halberd {

namespace {

// For a count of 3, a list of five slots yields its first three. A list of two is rejected, since
// the range would run past its end.
template <class T>
std::vector<T> FirstSlots(const std::vector<T>& slots, size_t count)
{
    if (count > slots.size()) {
        ThrowBadIndex(Count(slots), slots.size());
    }
    return {slots.begin(), slots.begin() + static_cast<ptrdiff_t>(count)};
}

} // namespace

Ref<BattleConfig> BattleConfig::CopyWaves() const
{
    const auto copy = New<BattleConfig>(id);
    copy->power = power;
    copy->templateSceneName = templateSceneName;
    copy->gridId = gridId;
    copy->waves = waves;
    for (size_t wave = 0; wave < waves.size(); ++wave) {
        // The wave's loadouts set the number of slots; surplus statuses and soldiers are cut off
        // so that the three lists of a wave match in length.
        copy->statuses.push_back(FirstSlots(At(statuses, wave), waves[wave].size()));
        copy->soldiers.push_back(FirstSlots(At(soldiers, wave), waves[wave].size()));
    }
    return copy;
}

} // namespace Halberd
