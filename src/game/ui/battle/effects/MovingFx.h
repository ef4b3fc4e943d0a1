#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class Agent;
class LocomotionModule;
} // namespace Quillon

namespace Halberd {

/// Keeps a scene object on an agent as the agent moves.
class IMovableFx
{
public:
    virtual ~IMovableFx() = default;

    virtual void Attach(Engine::SceneObject& root, Quillon::Agent* target) = 0;
    virtual void Detach(Quillon::Agent* target) = 0;
    virtual Vector3 Offset() const = 0;
    virtual void SetOffset(Vector3 offset) = 0;
    virtual void OnTargetMoved(Quillon::LocomotionModule& locomotion) = 0;
};

/// Follows every move of the agent it is attached to, at a world offset from it.
class MovingFx final : public Object, public IMovableFx
{
public:
    explicit MovingFx(Vector3 offset) : _offset(offset) {}

    void Attach(Engine::SceneObject& root, Quillon::Agent* target) override;
    /// Nothing for an agent it was never attached to.
    void Detach(Quillon::Agent* target) override;
    Vector3 Offset() const override { return _offset; }
    /// Places the object at once with the new offset.
    void SetOffset(Vector3 offset) override;
    void OnTargetMoved(Quillon::LocomotionModule& locomotion) override;

private:
    Handle<Engine::SceneObject> _root;
    Vector3 _offset;
    Handle<Quillon::LocomotionModule> _locomotionModule;
};

} // namespace Halberd
