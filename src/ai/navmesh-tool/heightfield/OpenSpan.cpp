#include "ai/navmesh-tool/heightfield/OpenSpan.h"

#include "ai/navmesh-tool/regions/Region.h"

#include <algorithm>

namespace Quillon {

bool OpenSpan::IsNeigbours(const OpenSpan& potential, float deltaHeight, float stepHeight) const
{
    const float sharedHeadroom = std::min(ceil, potential.ceil) - std::max(floor, potential.floor);
    return std::abs(potential.floor - floor) < stepHeight && sharedHeadroom >= deltaHeight;
}

int OpenSpan::NumNeighbours() const
{
    return 4 - static_cast<int>(std::ranges::count(neighbours, nullptr));
}

bool OpenSpan::IsInterior() const
{
    return std::ranges::all_of(neighbours,
                               [this](const OpenSpan* next) { return next && next->relatedRegion == relatedRegion; });
}

OpenSpan* OpenSpan::GetDiag(int diagId) const
{
    OpenSpan* diagonal = Step(diagId, Turn(diagId, 1));
    return diagonal ? diagonal : Step(Turn(diagId, 1), diagId);
}

OpenSpan* OpenSpan::GetNeighbour(int neighbourhoodId) const
{
    return neighbourhoodId % 2 == 0 ? neighbours[neighbourhoodId / 2] : GetDiag(neighbourhoodId / 2);
}

void OpenSpan::Destroy()
{
    for (int direction = 0; direction < 4; ++direction) {
        if (OpenSpan* neighbour = std::exchange(neighbours[direction], nullptr)) {
            neighbour->neighbours[Turn(direction, 2)] = nullptr;
        }
    }
    if (relatedRegion) {
        relatedRegion->RemoveSpan(*this);
    }
    isRemoved = true;
}

} // namespace Quillon
