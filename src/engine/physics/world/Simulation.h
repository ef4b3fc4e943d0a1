#pragma once

#include "engine/physics/Contacts.h"

#include <memory>

namespace Engine {

class Rigidbody;
class Solid;

/// Bullet's world. Nothing is told to it between steps: each step takes the scene as it finds it.
class Simulation
{
public:
    Simulation();
    ~Simulation();

    /// Moves the simulated bodies among the solid colliders. Gives each contact once, as one of its sides sees it.
    std::vector<Collision> Step(const std::vector<Handle<Rigidbody>>& bodies,
                                const std::vector<Handle<Collider>>& colliders, float seconds);

    /// Two meshes never overlap.
    bool Overlap(const Solid& a, const Solid& b);

private:
    class World;

    std::unique_ptr<World> _world;
};

} // namespace Engine
