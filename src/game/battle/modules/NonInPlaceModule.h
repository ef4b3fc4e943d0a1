#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/math/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// What a soldier knows of its animations that move the body: their names, the tags that break them, and where a
/// scenario has them end and face.
class NonInPlaceModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(NonInPlaceModule, AbstractModule);

public:
    explicit NonInPlaceModule(std::vector<std::string> notInPlaceAnimationNames);

    bool useSnapPosition = false;
    bool useSnapLookAt = false;
    bool useSyncSnapLookAt = false;
    bool useSyncSnapPosition = false;
    Vector3 snapPosition = {};
    Vector3 snapLookAt = {};
    Handle<Engine::SceneObject> syncSnapPosition;
    Handle<Engine::SceneObject> syncSnapLookAt;

    /// The tags that break a non-in-place animation.
    const std::vector<std::string> TAG_BREACKERS;

    const std::vector<std::string>& notInPlaceAnimationNames() const { return _notInPlaceAnimationNames; }

    /// True once the modules that it works with are there.
    bool IsReady() const { return _isReady; }

    void Initialize(Quillon::Environment& environment) override;

protected:
    void OnDispose() override;

private:
    bool HasAllModules() const;
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);

    std::vector<std::string> _notInPlaceAnimationNames;
    bool _isReady = false;
};

} // namespace Halberd
