/*
 * Passes the animator's enter, update and exit callbacks on to three signals, with the hash of the
 * graph's name in place of the layer index. The hash is computed once and kept, so a later change
 * of the name takes effect only through another SetupId.
 */
#include "game/data/animation/IdentifiedStateMachineBehaviour.h"

#include "engine/animation/AnimationName.h"

namespace Halberd {

void IdentifiedStateMachineBehaviour::Describe(TypeBuilder<IdentifiedStateMachineBehaviour>& type)
{
    type.Field("id", &IdentifiedStateMachineBehaviour::id);
}

void IdentifiedStateMachineBehaviour::SetupId()
{
    _id = Engine::AnimationHash(id);
    _isSetUp = true;
}

void IdentifiedStateMachineBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                                   int)
{
    // Only entry makes this check. Update and exit send the stored hash as it is, which is 0 until
    // SetupId has run.
    if (!_isSetUp) {
        SetupId();
    }
    stateEnter.Execute(animator, state, _id);
}

void IdentifiedStateMachineBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                                    int)
{
    stateUpdate.Execute(animator, state, _id);
}

void IdentifiedStateMachineBehaviour::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                                  int)
{
    stateExit.Execute(animator, state, _id);
}

void IdentifiedStateMachineBehaviour::OnDestroy()
{
    stateEnter.Dispose();
    stateUpdate.Dispose();
    stateExit.Dispose();
}

} // namespace Halberd
