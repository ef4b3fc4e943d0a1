#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"
#include "base/object/Object.h"

namespace Quillon {

/// A scent mark that grows to its full size, holds, shrinks and dies. Times are seconds of the world's time.
class Pheromone final : public Object
{
public:
    const uint32_t id;

    /// The kind of scent. A mark dropped near a live one of its kind restores that one.
    int type = 0;
    Vector3 position;
    /// The full radius, which is what the sensors go by.
    float size = 0.0f;
    /// Carried for the behaviours.
    float force = 0.0f;
    float inflationTime = 0.0f;
    float lifeTime = 0.0f;
    /// The last part of the life, in which the mark shrinks.
    float defletionTime = 0.0f;

    Pheromone();
    Pheromone(int kind, Vector3 center, float radius, float strength, float inflation, float life, float deflation);

    float CurrentSize() const { return _currentSize; }

    /// True once its life is over.
    bool Update(float deltaTime);

    /// Lives on as if it had just been inflated.
    void Restore() { _currentTime = inflationTime; }

private:
    float _currentTime = 0.0f;
    float _currentSize = 0.0f;
};

} // namespace Quillon
