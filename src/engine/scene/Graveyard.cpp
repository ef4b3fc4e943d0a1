#include "engine/scene/Graveyard.h"

namespace Engine {

void Graveyard::EndFrame()
{
    // Destroy hooks and destructors may condemn and bury more.
    while (!_condemned.empty() || !_buried.empty()) {
        while (!_condemned.empty()) {
            for (const Action& destroy : std::exchange(_condemned, {})) {
                destroy();
            }
        }
        const std::vector<Ref<Object>> released = std::exchange(_buried, {});
    }
}

} // namespace Engine
