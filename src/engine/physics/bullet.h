/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's. Quaternions
 * need care: Bullet's constructor takes x, y, z, w, while the engine's takes w first.
 */
#pragma once

// For this folder's .cpp files alone.

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

namespace keyhole::engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace keyhole::engine
