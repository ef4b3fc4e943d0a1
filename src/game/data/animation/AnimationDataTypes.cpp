/*
 * Registers the animation and cinematic types with the registry in one call; a new type that
 * content is to name has to be added to one of these lists.
 */
#include "game/data/animation/AnimationDataTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/data/animation/AnimationAssets.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/animation/IdentifiedStateMachineBehaviour.h"
#include "game/data/cinematics/CinematicClipLibraries.h"

namespace Halberd {

void RegisterAnimationDataTypes(TypeRegistry& types)
{
    types.Add<IdentifiedStateMachineBehaviour, SingleAnimationClipContainer, StatDescriptionAsset>();
    types.Add<AnimatorOverwriterAsset>();
    types.Add<AbilityCinematicAnimationClipLibrary, CinematicAnimationClipLibrary>();
}

} // namespace Halberd
