#include "ai/navmesh-tool/heightfield/OpenSpan.h"

#include "ai/navmesh-tool/regions/Region.h"

namespace Quillon {

void OpenSpan::Destroy()
{
    for (int direction = 0; direction < 4; ++direction) {
        if (OpenSpan* neighbour = Neighbour(direction)) {
            neighbour->SetNeighbour(Turn(direction, 2), nullptr);
            SetNeighbour(direction, nullptr);
        }
    }
    if (relatedRegion) {
        relatedRegion->RemoveSpan(*this);
    }
    isRemoved = true;
}

} // namespace Quillon
