/*
 * Cuts a span's links from both ends and flags it, leaving it in place.
 */
#include "ai/navmesh-tool/heightfield/OpenSpan.h"

namespace Quillon {

void OpenSpan::Destroy()
{
    for (int direction = 0; direction < 4; ++direction) {
        if (OpenSpan* neighbour = Neighbour(direction)) {
            // The link back lies opposite: for direction 3, (3 + 2) & 3 = 1.
            neighbour->SetNeighbour(Turn(direction, 2), nullptr);
            SetNeighbour(direction, nullptr);
        }
    }
    isRemoved = true;
}

} // namespace Quillon
