#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class FellowTargetPositionXZFxComponent;
class MotionGroup;

/// The ground marker under a player's soldier that shows how many living enemies aim at it, from one to five.
class IsTargetedBehaviour final : public Component
{
    DECLARE_TYPE(IsTargetedBehaviour, Component);

public:
    static void Describe(TypeBuilder<IsTargetedBehaviour>& type);

    /// Hidden while deploying; more than five show as five.
    void UpdateCount(int count, bool deploying);
    void PrepareMotion();
    FellowTargetPositionXZFxComponent& Follower();

private:
    void OnStart() override;

    Ref<Engine::Sprite> _one;
    Ref<Engine::Sprite> _two;
    Ref<Engine::Sprite> _three;
    Ref<Engine::Sprite> _four;
    Ref<Engine::Sprite> _five;
    Handle<Engine::Image> _image;
    /// Shows the image forwards and hides it backwards.
    Handle<MotionGroup> _motionGroup;
    /// Index n holds the sprite for n enemies; none for 0.
    std::array<Ref<Engine::Sprite>, 6> _sprites;
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
};

} // namespace Halberd
