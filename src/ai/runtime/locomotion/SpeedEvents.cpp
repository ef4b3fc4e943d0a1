/*
 * Keeps speed thresholds in order and walks one index along them as the speed changes. Each
 * Advance moves by one step at most, so a speed that jumps over three thresholds needs three calls
 * to report them.
 */
#include "ai/runtime/locomotion/SpeedEvents.h"

#include "base/containers/Lists.h"

namespace Quillon {

SpeedEvents::SpeedSignal* SpeedEvents::Find(float speed)
{
    return const_cast<SpeedSignal*>(std::as_const(*this).Find(speed));
}

const SpeedEvents::SpeedSignal* SpeedEvents::Find(float speed) const
{
    const Threshold* found = FindFirst(_thresholds, [speed](const Threshold& each) { return each.speed == speed; });
    return found ? &found->signal : nullptr;
}

SpeedEvents::SpeedSignal& SpeedEvents::FindOrCreate(float speed)
{
    if (SpeedSignal* signal = Find(speed)) {
        return *signal;
    }
    // Advance looks only at the neighbours of its index, so the order must hold.
    const auto place = std::ranges::upper_bound(_thresholds, speed, {}, &Threshold::speed);
    return _thresholds.insert(place, Threshold{speed, {}})->signal;
}

SpeedEvents::SpeedSignal* SpeedEvents::Advance(float speed)
{
    if (_thresholds.empty()) {
        return nullptr;
    }
    if (HasIndex(_thresholds, _currentEventIndex + 1) && speed >= _thresholds[_currentEventIndex + 1].speed) {
        Unlock();
        return &_thresholds[++_currentEventIndex].signal;
    }
    if (_currentEventIndex >= 1) {
        if (speed > _thresholds[_currentEventIndex].speed) {
            return nullptr;
        }
        Unlock();
        // Falling back gives the threshold being left, then steps down.
        return &_thresholds[_currentEventIndex--].signal;
    }

    _currentEventIndex = 0;
    Threshold& lowest = _thresholds.front();
    const bool isDown = speed <= lowest.speed;
    // The lock holds while the speed stays down and opens once it rises. With a lone threshold at
    // 0 already passed and unlocked, the speeds 1, 0, 0, 1, 0 fire at the second and the fifth.
    const bool hasFired = std::exchange(_lockSpeedEvents, isDown);
    return isDown && !hasFired ? &lowest.signal : nullptr;
}

void SpeedEvents::Clear()
{
    _thresholds.clear();
    _currentEventIndex = -1;
    Unlock();
}

} // namespace Quillon
