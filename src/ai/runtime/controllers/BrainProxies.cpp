#include "ai/runtime/controllers/BrainProxies.h"

#include "ai/runtime/brains/BehaviourBrain.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "ai/runtime/trees/BehaviourTree.h"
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
    for (int index = 0; index < Count(bt); ++index) {
        if (!bt[index].empty()) {
            brain->btBehaviours.push_back(
                {At(key, index), BehaviourParser::FindOrParse(bt[index]), At(launchAtStart, index)});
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

void ArchetypeProxy::Describe(TypeBuilder<ArchetypeProxy>& type)
{
    type.Field("archetype", &ArchetypeProxy::archetype);
}

} // namespace Quillon
