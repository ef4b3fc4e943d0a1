#pragma once

#include <string>
#include <vector>

namespace Halberd {

/// Counts the cycles that an animator has begun in one locomotion state, or in a group of states that take turns, as
/// the two feet of a walk do.
struct AnimationTracker
{
    AnimationTracker(std::vector<int> stateHashes, std::string trackerName)
        : hash(std::move(stateHashes)), name(std::move(trackerName))
    {
    }

    void AddStep() { _startCount++; }
    int startCount() const { return _startCount; }
    /// The cycles begun in the state in progress, as the next state of a group counts on from the last one's.
    int stateCycleCount() const { return _startCount - _countOffset; }

    /// The normalised time after which the state in progress begins its next cycle.
    float normalizeLimit() const { return static_cast<float>(_startCount - _countOffset); }

    void ResetCount()
    {
        _startCount = 0;
        _countOffset = 0;
    }

    /// The next state of the group counts on from here.
    void SetOffSet() { _countOffset = _startCount; }

    void ResetIfSingleHash()
    {
        if (hash.size() == 1) {
            ResetCount();
        }
    }

    std::vector<int> hash;
    std::string name;

private:
    int _startCount = 0;
    int _countOffset = 0;
};

} // namespace Halberd
