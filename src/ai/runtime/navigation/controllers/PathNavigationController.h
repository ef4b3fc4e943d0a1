#pragma once

#include "ai/runtime/navigation/controllers/AbstractPathController.h"

namespace Quillon {

/// Gives its world's path manager the one navigation graph, whose links count both ways.
class PathNavigationController final : public AbstractPathController
{
    DECLARE_TYPE(PathNavigationController, AbstractPathController);

public:
    // What GeneratePathGraph makes.
    /// The agents on and beneath this object are obstacles.
    Handle<SceneObject> obstaclesRoot;
    /// The waypoints along a side, and the distance between two of them.
    int size = 10;
    float scale = 1.0f;
    /// Limits on z; 0 for none.
    float topBoundary = 0.0f;
    float bottomBoundary = 0.0f;

    static void Describe(TypeBuilder<PathNavigationController>& type);

    bool GetOrientedPropery() const override { return false; }

    /// For tools: replaces the children by a square of waypoints round the world's origin, each linked to its eight
    /// neighbours, without those that lie in obstacles.
    void GeneratePathGraph();
    void RemovePathGraph();

private:
    void OnEnvironmentFound(Environment& environment) override;

    bool IsWithinBoundaries(Vector3 position) const;
    bool IsBlocked(Vector2Int cell, Vector3 position) const;
};

} // namespace Quillon
