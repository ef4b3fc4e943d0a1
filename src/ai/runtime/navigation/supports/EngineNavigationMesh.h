#pragma once

#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"

namespace Quillon {

/// Hands every query to the navigation mesh that is baked into the scene. Paths begin at the point of that mesh
/// nearest to the start, and keep the clearance that it was baked with.
class EngineNavigationMesh : public AbstractNavigationSupport
{
public:
    /// The name by which rooms and agents know this support.
    static constexpr std::string_view NAME = "EngineNav";

    using AbstractNavigationSupport::AbstractNavigationSupport;

    using AbstractNavigationSupport::ComputePath;
    void ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                     std::vector<Vector3>& path) override;
    bool IsPointInside(Vector3 position) override;
};

} // namespace Quillon
