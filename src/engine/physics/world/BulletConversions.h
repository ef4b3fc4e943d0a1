#pragma once

#include "base/Namespaces.h"
#include "base/math/Rotation.h"

class btTransform;
class btVector3;

// The numbers pass unchanged: the mathematics is the same in a left-handed world as in a right-handed one.
namespace Engine {

btVector3 ToBullet(Vector3 vector);
btTransform ToBullet(Vector3 position, Quaternion rotation);
Vector3 FromBullet(const btVector3& vector);
Quaternion RotationOf(const btTransform& transform);

} // namespace Engine
