#pragma once

#include "base/math/Color.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

enum class eAnimType
{
    EANIM_SCALE,
    EANIM_MOVE,
    EANIM_ROTATE,
    EANIM_FADE,
    EANIM_NOTHING, ///< Only times the end events.
};
ENUM_NAMES(eAnimType, EANIM_SCALE, EANIM_MOVE, EANIM_ROTATE, EANIM_FADE, EANIM_NOTHING)

/// What starts and ends an animation. Without a start event it starts with its component.
struct sEngineAnimation
{
    static void Describe(TypeBuilder<sEngineAnimation>& type);

    Handle<SceneObject> targetObject;
    std::string inStartEvent;
    std::string inOffEvent;
    std::vector<std::string> outEndEvents;
};

struct sAnimation : sEngineAnimation
{
    static void Describe(TypeBuilder<sAnimation>& type);

    /// How far the value is from the source to the destination, when a share of the duration has passed.
    float ShareAt(float progress) const;

    eAnimType animType = eAnimType::EANIM_SCALE;
    /// Red, green and blue, for a fade.
    Vector3 source;
    Vector3 destination;
    float alphaSource = 0;
    float alphaDestination = 0;
    float duration = 0;
    /// How often the motion repeats within the duration.
    int nbSteps = 0;
    bool backAndFore = false;
    bool loop = false;
    /// Damps the repeats as time passes.
    float stepMultiplicator = 0;
};

/// Scales, moves, turns and fades objects between two values. An entry may run several times at once.
class AnimManager : public WiredReceiver
{
    DECLARE_TYPE(AnimManager, WiredReceiver);

public:
    static void Describe(TypeBuilder<AnimManager>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;
    void Stop() override;
    virtual void AddAnim(size_t id);

protected:
    void OnStart() override;
    void OnUpdate() override;
    Settings EventSettings() override;

private:
    struct sActivAnimation
    {
        size_t id = 0;
        float elapsedTime = 0;
    };

    void Apply(const sAnimation& animation, float share) const;

    std::vector<sAnimation> _animations;
    std::vector<sActivAnimation> _activAnimation;
};

} // namespace Halberd
