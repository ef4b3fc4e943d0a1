/*
 * Joins steps taken in turn or at once. Turns simply add up, so 350 and then 20 degrees give 370,
 * not 10.
 */
#include "engine/animation/clips/RootMotion.h"

#include "base/math/Rotation.h"

namespace Engine {

RootMotion RootMotion::Then(const RootMotion& next) const
{
    const Vector3 nextMove = turn == 0.0f ? next.move : Math::AngleAxis(turn, Math::UP) * next.move;
    return {move + nextMove, turn + next.turn};
}

void RootMotion::Add(const RootMotion& other, float share)
{
    move += other.move * share;
    turn += other.turn * share;
}

} // namespace Engine
