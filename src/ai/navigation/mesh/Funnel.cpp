#include "ai/navigation/mesh/Funnel.h"

#include "ai/foundation/geometry/FastMathf.h"

#include <optional>

namespace Quillon {
namespace {

/// One side of the funnel.
struct Bound
{
    Vector3 point;
    /// The portal to go on from, should the path turn at this point.
    int resumeAt;
};

/// Positive when `point` lies to the right of the line from the apex through `bound`.
float SideOf(Vector3 apex, Vector3 bound, Vector3 point)
{
    return FastMathf::CrossY(bound - apex, point - apex);
}

void ComputePathWithTwoNode(const Portal& portal, Vector3 from, Vector3 destination, std::vector<Vector3>& path)
{
    const bool isWithinLeft = SideOf(from, portal.left, destination) >= 0.0f;
    const bool isWithinRight = SideOf(from, portal.right, destination) <= 0.0f;
    if (isWithinLeft != isWithinRight) {
        path.push_back(isWithinLeft ? portal.right : portal.left);
    }
    path.push_back(destination);
}

/// Narrows a funnel through a row of portals until one of its sides turns out to be a corner of the path.
class Funnel
{
public:
    Funnel(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 destination)
        : _mesh(mesh), _corridor(corridor), _numPortals(Count(corridor) - 1), _destination(destination)
    {
    }

    void Pull(Vector3 from, std::vector<Vector3>& path) const
    {
        std::optional<Bound> corner = FindCorner({from, 0}, true);
        while (corner && corner->point != _destination) {
            path.push_back(corner->point);
            corner = FindCorner(*corner, false);
        }
        path.push_back(_destination);
    }

private:
    const Portal& PortalAt(int index) const { return _mesh.PortalBetween(_corridor[index], _corridor[index + 1]); }

    /// Beyond the last portal comes the destination, as a portal without width.
    std::pair<Vector3, Vector3> EndsAt(int index) const
    {
        if (index == _numPortals) {
            return {_destination, _destination};
        }
        const Portal& portal = PortalAt(index);
        return {portal.left, portal.right};
    }

    /// Nothing when the way to the destination is straight.
    std::optional<Bound> FindCorner(Bound start, bool isFirst) const
    {
        if (start.resumeAt >= _numPortals) {
            return std::nullopt;
        }
        const Vector3 apex = start.point;
        const Portal& mouth = PortalAt(start.resumeAt);
        Bound left = {mouth.left, start.resumeAt + 1};
        Bound right = {mouth.right, start.resumeAt + 1};

        for (int index = start.resumeAt + 1; index <= _numPortals; ++index) {
            const auto [nextLeft, nextRight] = EndsAt(index);
            const bool narrowsLeft = SideOf(apex, left.point, nextLeft) >= 0.0f;
            const bool narrowsRight = SideOf(apex, right.point, nextRight) <= 0.0f;
            const bool crossesRight = SideOf(apex, right.point, nextLeft) > 0.0f;
            const bool crossesLeft = SideOf(apex, left.point, nextRight) < 0.0f;

            if (narrowsLeft && crossesRight) {
                return right;
            }
            if (narrowsLeft) {
                // The side and the portal to go on from move together: a corner emitted on this side must resume at
                // its own portal, or the path would turn back through the portals already passed.
                left = {nextLeft, index};
            }
            if (narrowsRight && crossesLeft) {
                return left;
            }
            if (narrowsRight) {
                right = {nextRight, index};
            }

            const bool isNearTheEnd = isFirst ? index == _numPortals - 2 : index >= _numPortals - 1;
            if (const auto corner = isNearTheEnd ? HidingCorner(apex, left, right) : std::nullopt) {
                return corner;
            }
        }
        return std::nullopt;
    }

    /// The side of the funnel behind which the destination lies, if any.
    std::optional<Bound> HidingCorner(Vector3 apex, Bound left, Bound right) const
    {
        const float ofLeft = SideOf(apex, left.point, _destination);
        const float ofRight = SideOf(apex, right.point, _destination);
        if (ofLeft <= 0.0f && ofRight <= 0.0f && !IsShortOf(apex, left.point, ofLeft)) {
            return left;
        }
        if (ofLeft >= 0.0f && ofRight >= 0.0f && !IsShortOf(apex, right.point, ofRight)) {
            return right;
        }
        return std::nullopt;
    }

    /// True when the destination lies on the way from the apex to a side, before it: the path goes straight there,
    /// where turning at the side would overshoot the destination and come back.
    bool IsShortOf(Vector3 apex, Vector3 side, float sideOfDestination) const
    {
        const Vector3 toSide = side - apex;
        const Vector3 toDestination = _destination - apex;
        return sideOfDestination == 0.0f && Math::Dot(toSide, toDestination) > 0.0f &&
               Math::LengthSquared(toDestination) < Math::LengthSquared(toSide);
    }

    const FlatNavmesh& _mesh;
    const Corridor& _corridor;
    int _numPortals;
    Vector3 _destination;
};

} // namespace

void PullThroughCorridor(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 from, Vector3 destination,
                         std::vector<Vector3>& path)
{
    path.clear();
    if (corridor.size() == 2) {
        ComputePathWithTwoNode(mesh.PortalBetween(corridor[0], corridor[1]), from, destination, path);
    } else {
        Funnel(mesh, corridor, destination).Pull(from, path);
    }
}

} // namespace Quillon
