/*
 * Turns lists of file paths into a brain, with one behaviour for each path that is not empty.
 * Trees and state machines take the same steps but fill separate lists of a BehaviourBrain. When
 * no path is given, the result is a brain without behaviours, not null.
 */
#include "ai/runtime/controllers/BrainProxies.h"

#include "ai/runtime/brains/BehaviourBrain.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "base/containers/Lists.h"

namespace Quillon {

void BehaviourTreeProxy::Describe(TypeBuilder<BehaviourTreeProxy>& type)
{
    type.Field("bt", &BehaviourTreeProxy::bt);
    type.Field("key", &BehaviourTreeProxy::key);
    type.Field("launchAtStart", &BehaviourTreeProxy::launchAtStart);
}

Ref<BehaviourBrain> BehaviourTreeProxy::CreateBrain() const
{
    auto brain = New<BehaviourBrain>();
    // The index counts skipped paths too, so a name and a launch flag stay with their file: if the
    // second of three paths is empty, the brain gets two trees, under key[0] and key[2].
    for (int index = 0; index < Count(bt); ++index) {
        if (!bt[index].empty()) {
            brain->btBehaviours.push_back({At(key, index), BrainFiles::LoadTree(bt[index]), At(launchAtStart, index)});
        }
    }
    return brain;
}

void FSMProxy::Describe(TypeBuilder<FSMProxy>& type)
{
    type.Field("fsm", &FSMProxy::fsm);
    type.Field("key", &FSMProxy::key);
    type.Field("launchAtStart", &FSMProxy::launchAtStart);
}

Ref<BehaviourBrain> FSMProxy::CreateBrain() const
{
    auto brain = New<BehaviourBrain>();
    for (int index = 0; index < Count(fsm); ++index) {
        if (!fsm[index].empty()) {
            brain->fsmBehaviours.push_back(
                {At(key, index), BrainFiles::LoadStateMachine(fsm[index]), At(launchAtStart, index)});
        }
    }
    return brain;
}

void ArchetypeProxy::Describe(TypeBuilder<ArchetypeProxy>& type)
{
    type.Field("archetype", &ArchetypeProxy::archetype);
}

} // namespace Quillon
