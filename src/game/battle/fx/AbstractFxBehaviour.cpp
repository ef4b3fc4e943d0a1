/*
 * Gives pooled effects their common life cycle: one setup at the start, a stop signal carrying
 * their id, and cleanup on destruction.
 */
#include "game/battle/fx/AbstractFxBehaviour.h"

namespace Halberd {

void AbstractFxBehaviour::Describe(TypeBuilder<AbstractFxBehaviour>& type)
{
    type.Field("lifetime", &Self::lifetime);
}

void AbstractFxBehaviour::OnStart()
{
    Initialize();
    Reset();
    initialized = true;
}

void AbstractFxBehaviour::Stop()
{
    stopped.Execute(uniqueId);
}

void AbstractFxBehaviour::OnDestroy()
{
    stopped.Dispose();
}

} // namespace Halberd
