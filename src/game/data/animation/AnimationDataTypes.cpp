#include "game/data/animation/AnimationDataTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/data/animation/AnimationAssets.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/animation/IdentifiedStateMachineBehaviour.h"

namespace Halberd {

void RegisterAnimationDataTypes(TypeRegistry& types)
{
    types.Add<IdentifiedStateMachineBehaviour, SingleAnimationClipContainer, StatDescriptionAsset>();
    types.Add<AnimatorOverwriterAsset>();
}

} // namespace Halberd
