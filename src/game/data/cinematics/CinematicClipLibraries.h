#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class AnimationClip;
}

namespace Halberd {

/// The two clips of a soldier's one-time ability cinematic: the soldier's and the camera's.
class AbilityCinematicAnimationClipLibrary final : public Asset
{
    DECLARE_TYPE(AbilityCinematicAnimationClipLibrary, Asset);

public:
    static void Describe(TypeBuilder<AbilityCinematicAnimationClipLibrary>& type);

    void Clear();

    Ref<Engine::AnimationClip> soldierAnimation;
    Ref<Engine::AnimationClip> cameraAnimation;
};

/// The clips of a cinematic in which several soldiers act. The i-th soldier plays the i-th entry of the lists of its
/// body, each entry an index into `animationClips`: an action clip and an idle one.
class CinematicAnimationClipLibrary final : public Asset
{
    DECLARE_TYPE(CinematicAnimationClipLibrary, Asset);

public:
    /// Of no camera clip.
    static constexpr int NO_CAMERA_ANIMATION = -1;

    static void Describe(TypeBuilder<CinematicAnimationClipLibrary>& type);

    /// Empties the clips and the lists, and leaves the key.
    void Clear();

    std::vector<Ref<Engine::AnimationClip>> animationClips;
    std::string key;

    // By body: a standard man, a standard woman, a heavy man, a heavy man with a shield.
    std::vector<int> manStdAnimationIndexes;
    std::vector<int> femStdAnimationIndexes;
    std::vector<int> manHvyAnimationIndexes;
    std::vector<int> manHvyShdAnimationIndexes;
    std::vector<int> manStdAnimationIdleIndexes;
    std::vector<int> femStdAnimationIdleIndexes;
    std::vector<int> manHvyAnimationIdleIndexes;
    std::vector<int> manHvyShdAnimationIdleIndexes;

    int cameraAnimationIndex = NO_CAMERA_ANIMATION;
};

} // namespace Halberd
