/*
 * Adds the animation classes to the type registry and the animation file readers to the formats,
 * for the engine's own registration to call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/animation/rig/CameraBrain.h"
#include "engine/animation/rig/CameraStages.h"
#include "engine/animation/rig/DollyPath.h"
#include "engine/animation/rig/NoiseProfile.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/animation/timeline/TimelineClips.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/assets/AssetFormats.h"

namespace Engine {

// The graph and the clip are absent here because they come from files with readers of their own,
// registered below. An override controller is registered as a type instead.
void RegisterAnimationTypes(TypeRegistry& types)
{
    types.Add<Animator, AnimatorOverrideController, ClipPlayer>();
    types.Add<Timeline, TimelineActivation, TimelineAnimation, TimelineCall, TimelineDirector>();
    types.Add<CameraBrain, VirtualCamera, TrackedDolly, FollowOffset, Composer, CameraNoise, DollyPath, NoiseProfile>();
}

void RegisterAnimationFormats(AssetFormats& formats)
{
    // The first argument is the kind of file that the reader is chosen by.
    formats.Add("animator", &AnimatorGraph::Read);
    formats.Add("clips", &AnimationClip::Read);
}

} // namespace Engine
