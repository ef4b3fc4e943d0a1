#pragma once

#include "base/types/Enum.h"
#include "base/types/Type.h"

namespace Quillon {
class AnimationModule;
class ArchetypeModule;
} // namespace Quillon

namespace Halberd {

class SoldierAnimationModule;

/// Where a move's trigger distance is measured from.
enum class PathChecker
{
    AtEnd,
    AtStart
};
ENUM_NAMES(PathChecker, AtEnd, AtStart)

/// An animation that a soldier's move to cover plays once, near its start or its end: a slide into cover, a roll. It
/// fires animator triggers and bools, unless the move is cancelled by its tags, its strafing or its length.
struct MoveCoverEffect
{
    static void Describe(TypeBuilder<MoveCoverEffect>& type);

    /// True on the one check at which it fires. The distances are metres; `completeDistance` is the move's length.
    bool Check(float distanceFromDestination, float completeDistance, int nodeCount,
               Quillon::AnimationModule& animation, const SoldierAnimationModule& strafing,
               const Quillon::ArchetypeModule& archetype);

    MoveCoverEffect Clone() const { return *this; }

    float distance = 0;
    PathChecker pathChecker = PathChecker::AtEnd;

    // Each entry lists alternatives, split by commas, of which one is chosen at random.
    std::vector<std::string> triggers;
    std::vector<std::string> positives;
    std::vector<std::string> negatives;

    std::vector<std::string> cancelTagsIfExist;
    std::vector<std::string> cancelTagsIfNotExist;
    bool cancelIfStrafing = false;
    bool cancelIfNotStrafing = false;

    /// Cancels on a path of more than one node, or one at least that long.
    bool checkSmallPath = false;
    float smallPathDistance = 0;

    /// Cancels on a path no longer than that.
    bool checkLongPath = false;
    float longPathDistance = 0;

    /// Fired or cancelled during the current move.
    bool triggered = false;
};

} // namespace Halberd
