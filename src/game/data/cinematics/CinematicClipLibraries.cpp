/*
 * Lists the fields of two clip holders under their names and empties the holders again. One holder
 * keeps a single soldier clip and a single camera clip. The other keeps one shared clip list, and
 * its further lists and its camera field hold only positions in that list. The positions mean
 * nothing without the clips, so clearing drops both together.
 */
#include "game/data/cinematics/CinematicClipLibraries.h"

#include "engine/animation/clips/AnimationClip.h"

namespace Halberd {

void AbilityCinematicAnimationClipLibrary::Describe(TypeBuilder<AbilityCinematicAnimationClipLibrary>& type)
{
    type.Field("soldierAnimation", &Self::soldierAnimation);
    type.Field("cameraAnimation", &Self::cameraAnimation);
}

void AbilityCinematicAnimationClipLibrary::Clear()
{
    soldierAnimation = nullptr;
    cameraAnimation = nullptr;
}

void CinematicAnimationClipLibrary::Describe(TypeBuilder<CinematicAnimationClipLibrary>& type)
{
    type.Field("animationClips", &Self::animationClips);
    type.Field("key", &Self::key);
    type.Field("manStdAnimationIndexes", &Self::manStdAnimationIndexes);
    type.Field("femStdAnimationIndexes", &Self::femStdAnimationIndexes);
    type.Field("manHvyAnimationIndexes", &Self::manHvyAnimationIndexes);
    type.Field("manHvyShdAnimationIndexes", &Self::manHvyShdAnimationIndexes);
    type.Field("manStdAnimationIdleIndexes", &Self::manStdAnimationIdleIndexes);
    type.Field("femStdAnimationIdleIndexes", &Self::femStdAnimationIdleIndexes);
    type.Field("manHvyAnimationIdleIndexes", &Self::manHvyAnimationIdleIndexes);
    type.Field("manHvyShdAnimationIdleIndexes", &Self::manHvyShdAnimationIdleIndexes);
    type.Field("cameraAnimationIndex", &Self::cameraAnimationIndex);
}

void CinematicAnimationClipLibrary::Clear()
{
    animationClips.clear();
    // The loop takes pointers so that it empties the members themselves and not copies. A new
    // index list must be added here too, or its old positions would outlive the clips.
    for (std::vector<int>* indexes :
         {&manStdAnimationIndexes, &femStdAnimationIndexes, &manHvyAnimationIndexes, &manHvyShdAnimationIndexes,
          &manStdAnimationIdleIndexes, &femStdAnimationIdleIndexes, &manHvyAnimationIdleIndexes,
          &manHvyShdAnimationIdleIndexes}) {
        indexes->clear();
    }
    // Zero would not do here, since it is the position of the first clip.
    cameraAnimationIndex = NO_CAMERA_ANIMATION;
}

} // namespace Halberd
