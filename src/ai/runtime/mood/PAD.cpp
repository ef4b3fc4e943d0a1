/*
 * Ranks the registered moods by their distance from the current state, by sorted insertion into
 * two parallel lists.
 */
#include "ai/runtime/mood/PAD.h"

namespace Quillon {

void PAD::RegisterMoodCouple(const std::string& positiveEmotion, const std::string& negativeEmotion,
                             Vector3 positivePosition, Vector3 negativePosition)
{
    _emotionCouples.emplace_back(positiveEmotion, negativeEmotion);
    RegisterMood(positiveEmotion, positivePosition);
    RegisterMood(negativeEmotion, negativePosition);
}

void PAD::SortMood()
{
    _nearestMoodName.clear();
    _nearestMoodDistance.clear();
    for (const auto& [mood, position] : _moodToPADPosition) {
        const float distance = Math::DistanceSquared(position, _pad);
        _moodToDistance.Set(mood, distance);
        // lower_bound finds the first distance that is not smaller, and both lists take the new
        // mood at that rank. With 0.04 and 0.25 ranked, another 0.25 gets rank 1, ahead of its
        // equal.
        const auto rank = std::ranges::lower_bound(_nearestMoodDistance, distance) - _nearestMoodDistance.begin();
        _nearestMoodDistance.insert(_nearestMoodDistance.begin() + rank, distance);
        _nearestMoodName.insert(_nearestMoodName.begin() + rank, mood);
    }
}

} // namespace Quillon
