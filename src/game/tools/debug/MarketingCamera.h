#pragma once

#include "engine/scene/Component.h"
#include "game/data/battle/BattleStateType.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Engine {
class Canvas;
class VirtualCamera;
} // namespace Engine

namespace Halberd {

class BattleModel;
class BattlePauseService;
class HealthModule;
class WaveScreenView;

/// The camera view through which the marketing camera's rig draws: a battle camera.
class MarketingCameraView final : public BaseCameraView
{
    DECLARE_TYPE(MarketingCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<MarketingCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::BATTLE; }
};

/// A free camera for filming a running battle. While enabled it takes over the battle camera, hides the battle's
/// interface and holds the battle paused; the operator flies it with the arrows or WASD and turns it with Q and E,
/// attaches it to a scene object or aims it at one. The console's "marketing" command edits its settings, and every
/// change is logged in white.
class MarketingCamera final : public Engine::Component
{
    DECLARE_TYPE(MarketingCamera, Engine::Component);

public:
    static void Describe(TypeBuilder<MarketingCamera>& type);

    ~MarketingCamera() override;

    /// Shows the interface's canvases on the screen, or moves them into the world out of sight; the wave screen and
    /// the target markers follow.
    void SetBattleUIActive(bool value);

    bool showUI = true;
    bool pauseBattle = false;
    Handle<Engine::SceneObject> parentSceneObject;
    Handle<Engine::SceneObject> lookAtSceneObject;

    /// Scene units a second at a full press.
    float zMoveSpeed = 5;
    float xMoveSpeed = 5;

    /// Degrees a second for each frame that the turn key has been held.
    float rotateSpeed = 5;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ParentToParentSceneObject();
    void SetTranslationOnKey();
    void SetRotationOnKey();
    void OnBattleStateChanged(BattleStateType state);
    void OnAgentKilled(HealthModule& healthModule);
    void FindInterface();
    /// The line, which opens the colour tag, the value and the tag's end.
    static void Announce(std::string_view line, std::string_view value);

    bool _prevShowUI = true;
    bool _prevPauseBattle = false;
    Handle<Engine::SceneObject> _prevParentSceneObject;
    Handle<Engine::SceneObject> _prevLookAtSceneObject;
    Handle<Engine::VirtualCamera> _virtualCamera;
    Handle<BattleModel> _battleModel;
    Handle<BattlePauseService> _battlePauseService;
    std::vector<Handle<Engine::Canvas>> _canvases;
    Handle<WaveScreenView> _waveScreenView;
    float _yaw = 0;
};

} // namespace Halberd
