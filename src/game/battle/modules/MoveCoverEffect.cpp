/*
 * Decides whether one cover effect fires at this point of a move, and if so plays it through the
 * animation module. Check goes from the `triggered` flag through the cancel conditions to the
 * distance test. Firing and cancelling both set the flag, which blocks further checks until a
 * caller clears it, while being too early leaves it unset so that a later check can succeed.
 */
#include "game/battle/modules/MoveCoverEffect.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "game/battle/modules/SoldierAnimationModule.h"

namespace Halberd {
namespace {

std::string PickOne(std::string_view alternatives)
{
    // Empty pieces are kept as candidates, so "A,,B" offers three choices, one of them an empty
    // name.
    const std::vector<std::string> names = Strings::Split(alternatives, ',', Strings::EmptyPieces::KEEP);
    return names.at(Global<Random>().Range(0, static_cast<int>(names.size())));
}

} // namespace

void MoveCoverEffect::Describe(TypeBuilder<MoveCoverEffect>& type)
{
    type.Field("distance", &MoveCoverEffect::distance);
    type.Field("pathChecker", &MoveCoverEffect::pathChecker);
    type.Field("triggers", &MoveCoverEffect::triggers);
    type.Field("positives", &MoveCoverEffect::positives);
    type.Field("negatives", &MoveCoverEffect::negatives);
    type.Field("cancelTagsIfExist", &MoveCoverEffect::cancelTagsIfExist);
    type.Field("cancelTagsIfNotExist", &MoveCoverEffect::cancelTagsIfNotExist);
    type.Field("cancelIfStrafing", &MoveCoverEffect::cancelIfStrafing);
    type.Field("cancelIfNotStrafing", &MoveCoverEffect::cancelIfNotStrafing);
    type.Field("checkSmallPath", &MoveCoverEffect::checkSmallPath);
    type.Field("smallPathDistance", &MoveCoverEffect::smallPathDistance);
    type.Field("checkLongPath", &MoveCoverEffect::checkLongPath);
    type.Field("longPathDistance", &MoveCoverEffect::longPathDistance);
}

bool MoveCoverEffect::Check(float distanceFromDestination, float completeDistance, int nodeCount,
                            Quillon::AnimationModule& animation, const SoldierAnimationModule& strafing,
                            const Quillon::ArchetypeModule& archetype)
{
    if (triggered) {
        return false;
    }
    const auto hasTag = [&](const std::string& tag) { return archetype.HasTag(tag); };
    // One true condition is enough. Empty tag lists cancel nothing, but a single missing tag from
    // `cancelTagsIfNotExist` does. Both length limits cancel at equality: with either set to 5, a
    // move of exactly 5 is cancelled.
    const bool isCancelled =
        (cancelIfStrafing && strafing.isStrafing()) || (cancelIfNotStrafing && !strafing.isStrafing()) ||
        std::ranges::any_of(cancelTagsIfExist, hasTag) || !std::ranges::all_of(cancelTagsIfNotExist, hasTag) ||
        (checkSmallPath && (nodeCount > 1 || completeDistance >= smallPathDistance)) ||
        (checkLongPath && completeDistance <= longPathDistance);
    if (isCancelled) {
        // Cancelling does not wait for the trigger distance, so a tag present at the first check
        // rules the effect out for the move, even if the tag goes away later.
        triggered = true;
        return false;
    }
    // With a distance of 3 on a move of 10, AtEnd fires once 3 or less remain, and AtStart once 3
    // or more are covered, which is when 7 or less remain.
    const bool isTooEarly = pathChecker == PathChecker::AtEnd ? distanceFromDestination > distance
                                                              : completeDistance - distanceFromDestination < distance;
    if (isTooEarly) {
        return false;
    }

    for (const std::string& entry : triggers) {
        animation.Trigger(PickOne(entry));
    }
    for (const std::string& entry : positives) {
        animation.SetBool(PickOne(entry), true);
    }
    // Set after the positives, so a bool picked from both lists ends up false.
    for (const std::string& entry : negatives) {
        animation.SetBool(PickOne(entry), false);
    }
    triggered = true;
    return true;
}

} // namespace Halberd
