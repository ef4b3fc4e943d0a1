/*
 * Replaces the timed motion of its base class with animator triggers. Starting an entry remembers
 * it and sets the trigger; the end is reported from outside through OnAnimationEnd, so no time is
 * counted here.
 */
#include "game/presentation/scene-events/timed/AnimatorManager.h"

#include "base/containers/Lists.h"
#include "base/types/Type.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void AnimatorManager::Describe(TypeBuilder<AnimatorManager>& type)
{
    type.Field("engineAnimations", &Self::_engineAnimations);
    type.Method("OnAnimationEnd", &Self::OnAnimationEnd);
}

void AnimatorManager::OnStart()
{
    // The animator must be found before the loop, since AddAnim uses it at once for entries
    // without a start event.
    _animator = GetComponent<Animator>();
    for (size_t id = 0; id < _engineAnimations.size(); ++id) {
        Listen(_engineAnimations[id].inStartEvent);
        Listen(_engineAnimations[id].inOffEvent);
        if (_engineAnimations[id].inStartEvent.empty()) {
            AddAnim(id);
        }
    }
}

void AnimatorManager::Receive(const std::string& eventName, SceneObject*)
{
    for (size_t id = 0; id < _engineAnimations.size(); ++id) {
        if (eventName == _engineAnimations[id].inStartEvent) {
            AddAnim(id);
        }
    }
}

void AnimatorManager::AddAnim(size_t id)
{
    // Overwrites the previous entry, so an earlier clip that ends after this point reports this
    // entry's end events.
    _currentAnimation = At(_engineAnimations, id);
    _animator->SetTrigger(_currentAnimation.inStartEvent);
}

void AnimatorManager::OnAnimationEnd()
{
    SendUIEvents(_currentAnimation.outEndEvents, &Owner());
}

} // namespace Halberd
