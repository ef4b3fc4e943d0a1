#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Faces the way the main camera looks, each time it is enabled.
class CameraBillboard final : public Component
{
    DECLARE_TYPE(CameraBillboard, Component);

public:
    static void Describe(TypeBuilder<CameraBillboard>& type) {}

private:
    void OnEnable() override;
};

/// Keeps turning toward its target, with the world's up. Without a target it disables itself.
class LookAt final : public Component
{
    DECLARE_TYPE(LookAt, Component);

public:
    static void Describe(TypeBuilder<LookAt>& type);

    Handle<SceneObject> toLookAt;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Turn();
};

} // namespace Halberd
