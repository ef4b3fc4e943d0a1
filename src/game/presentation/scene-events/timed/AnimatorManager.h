#pragma once

#include "engine/animation/animator/Animator.h"
#include "game/presentation/scene-events/timed/AnimManager.h"

namespace Halberd {

/// Sets the triggers of the animator beside it that are named like its start events. The clips call OnAnimationEnd.
class AnimatorManager final : public AnimManager
{
    DECLARE_TYPE(AnimatorManager, AnimManager);

public:
    static void Describe(TypeBuilder<AnimatorManager>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;
    void AddAnim(size_t id) override;

    /// Sends the end events of the entry that was started last.
    void OnAnimationEnd();

private:
    void OnStart() override;
    void OnUpdate() override {}

    Handle<Animator> _animator;
    sEngineAnimation _currentAnimation;
    std::vector<sEngineAnimation> _engineAnimations;
};

} // namespace Halberd
