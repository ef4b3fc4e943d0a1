/*
 * Converts vectors, places and rotations between the engine's types and Bullet's, component by
 * component.
 */
#include "engine/physics/world/BulletConversions.h"

#include <LinearMath/btTransform.h>

namespace Engine {

btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    // btQuaternion takes w last, while the engine's Quaternion is built with w first, as
    // RotationOf does below.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

Quaternion RotationOf(const btTransform& transform)
{
    const btQuaternion rotation = transform.getRotation();
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Engine
