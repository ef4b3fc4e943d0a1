/*
 * Defers an animator trigger by one frame through a coroutine.
 */
#include "game/helpers/animation/AnimatorExtension.h"

#include "base/tasks/Waits.h"

namespace Halberd::AnimatorExtension {

Task<> SetTriggerOnNextFrame(Handle<Animator> animator, int trigger)
{
    if (!animator) {
        co_return;
    }
    co_await NextFrame();
    // The animator may have been destroyed during the wait.
    if (animator) {
        animator->SetTrigger(trigger);
    }
}

} // namespace Halberd::AnimatorExtension
