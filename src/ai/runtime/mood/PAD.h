#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/object/Ref.h"

namespace Quillon {

/// An emotional state: a point in the space of pleasure, arousal and dominance, among named moods.
class PAD final : public Object
{
public:
    PAD() = default;
    PAD(float p, float a, float d) : _pad(p, a, d) {}

    Vector3 Pad() const { return _pad; }
    float P() const { return _pad.x; }
    float A() const { return _pad.y; }
    float D() const { return _pad.z; }
    void SetP(float value) { _pad.x = Math::Clamp(value, -1.0f, 1.0f); }
    void SetA(float value) { _pad.y = Math::Clamp(value, -1.0f, 1.0f); }
    void SetD(float value) { _pad.z = Math::Clamp(value, -1.0f, 1.0f); }

    void RegisterMood(std::string moodName, Vector3 position) { _moodToPADPosition.Set(std::move(moodName), position); }
    void RegisterMoodCouple(const std::string& positiveEmotion, const std::string& negativeEmotion,
                            Vector3 positivePosition, Vector3 negativePosition);
    const OrderedMap<std::string, Vector3>& MoodToPosition() const { return _moodToPADPosition; }
    const std::vector<std::pair<std::string, std::string>>& EmotionCouples() const { return _emotionCouples; }

    /// Ranks the moods from the nearest on. Of two equally near, the one registered later comes first.
    void SortMood();

    // As of the last SortMood. The distances are squared.
    const std::vector<std::string>& NearestMoodName() const { return _nearestMoodName; }
    const std::vector<float>& NearestMoodDistance() const { return _nearestMoodDistance; }
    const OrderedMap<std::string, float>& MoodToDistance() const { return _moodToDistance; }

private:
    Vector3 _pad;
    OrderedMap<std::string, Vector3> _moodToPADPosition;
    OrderedMap<std::string, float> _moodToDistance;
    std::vector<std::string> _nearestMoodName;
    std::vector<float> _nearestMoodDistance;
    std::vector<std::pair<std::string, std::string>> _emotionCouples;
};

} // namespace Quillon
