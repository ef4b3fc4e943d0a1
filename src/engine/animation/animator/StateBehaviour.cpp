#include "engine/animation/animator/StateBehaviour.h"

#include "engine/animation/animator/AnimatorRun.h"

namespace Engine {

void StateBehaviour::HearingChanged()
{
    if (AnimatorRun* run = _run.Get()) {
        ++run->context.hearingRevision;
    }
}

} // namespace Engine
