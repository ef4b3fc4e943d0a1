/*
 * Gives each mark an id from a shared counter and works out its radius from its age, which Update
 * advances.
 */
#include "ai/runtime/perception/Pheromone.h"

#include "ai/foundation/registries/IdCounter.h"

namespace Quillon {

Pheromone::Pheromone() : id(IdCounter<Pheromone>::Next()) {}

Pheromone::Pheromone(int kind, Vector3 center, float radius, float strength, float inflation, float life,
                     float deflation)
    : id(IdCounter<Pheromone>::Next()),
      type(kind),
      position(center),
      size(radius),
      force(strength),
      inflationTime(inflation),
      lifeTime(life),
      defletionTime(deflation)
{
}

// The age grows first, so the size fits the end of the step. A mark exactly as old as its lifetime
// is still alive.
bool Pheromone::Update(float deltaTime)
{
    _currentTime += deltaTime;
    const float deflationStart = lifeTime - defletionTime;
    if (_currentTime < inflationTime && inflationTime != 0.0f) {
        // With size 4 and inflation time 2, an age of 0.5 gives 1.
        _currentSize = size * _currentTime / inflationTime;
    } else if (_currentTime > 0.0f && _currentTime > deflationStart) {
        _currentSize = size * deflationStart / _currentTime;
    } else {
        _currentSize = size;
    }
    return _currentTime > lifeTime;
}

} // namespace Quillon
