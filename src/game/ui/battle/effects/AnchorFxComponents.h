#pragma once

#include "engine/scene/Component.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

#include <optional>

namespace Halberd {

/// Keeps one transform of its effect on an anchor of the source agent, or on its body.
class AnchorPositionFxComponent final : public Component
{
    DECLARE_TYPE(AnchorPositionFxComponent, Component);

public:
    static void Describe(TypeBuilder<AnchorPositionFxComponent>& type);

    /// The target is not used.
    void Reset(Quillon::Agent* source, Quillon::Agent* target);
    void Stop();

    /// The agent's smart-object anchor of that name, or else its body; null without an agent.
    static Engine::SceneObject* GetAnchor(const std::string& customAnchorName, Quillon::Agent* agent);

protected:
    void OnUpdate() override;

private:
    Handle<Engine::SceneObject> _sourceAnchor;
    std::string _sourceCustomAnchorName;
    /// World units.
    Vector3 _sourceOffset{0.0f};
    Handle<Engine::SceneObject> _sourceAgent;
};

/// Keeps the two ends of a link on the source and the target, or the source end on a fixed point.
class LinkedPositionFxComponent final : public Component
{
    DECLARE_TYPE(LinkedPositionFxComponent, Component);

public:
    static void Describe(TypeBuilder<LinkedPositionFxComponent>& type);

    void Reset(Quillon::Agent* source, Quillon::Agent* target, std::optional<Vector3> fixedSource);
    void Stop();

    static Engine::SceneObject* GetAnchor(const std::string& customAnchorName, Quillon::Agent* agent)
    {
        return AnchorPositionFxComponent::GetAnchor(customAnchorName, agent);
    }

    std::optional<Vector3> position;

protected:
    void OnUpdate() override;

private:
    Handle<Engine::SceneObject> _sourceAnchor;
    Handle<Engine::SceneObject> _targetAnchor;
    std::string _sourceCustomAnchorName;
    std::string _targetCustomAnchorName;
    Vector3 _sourceOffset{0.0f};
    Vector3 _targetOffset{0.0f};
    Handle<Engine::SceneObject> _sourceAgent;
    Handle<Engine::SceneObject> _targetAgent;
};

/// An effect drawn between its source and its targeted agent by the link beside it.
class LinkedFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(LinkedFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<LinkedFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override {}
    void Resume() override {}

private:
    Handle<LinkedPositionFxComponent> _linkedPositionFxComponent;
};

} // namespace Halberd
