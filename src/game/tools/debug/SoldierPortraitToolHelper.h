#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Halberd {

/// In the soldiers' portrait capture, shows the guide of the camera in use: the small portrait's or the token's.
class SoldierPortraitToolHelper final : public Component
{
    DECLARE_TYPE(SoldierPortraitToolHelper, Component);

public:
    static void Describe(TypeBuilder<SoldierPortraitToolHelper>& type);

    /// What a camera's object name holds when it films for that guide.
    static constexpr char SMALL_PORTRAIT[] = "SmallPortrait";
    static constexpr char TOKEN[] = "Token";

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SceneObject> _smallPortraitHelperRoot;
    Handle<SceneObject> _tokenHelperRoot;
    std::vector<Handle<Camera>> _cameras;
};

} // namespace Halberd
