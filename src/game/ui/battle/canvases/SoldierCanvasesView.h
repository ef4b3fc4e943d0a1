#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Camera;
class Template;
} // namespace Engine

namespace Quillon {
class ArchetypeModule;
}

namespace Halberd {

class BattleModel;
class BattleSoldiersModel;
class CameraModel;
class SoldierAgent;
class SoldierCanvasBehaviour;

/// One soldier's canvas as the canvases view keeps it, with its soldier's last distance to the camera.
struct SoldierCanvas final : Object
{
    DECLARE_TYPE(SoldierCanvas, Object);

public:
    explicit SoldierCanvas(SoldierCanvasBehaviour& canvas);

    Handle<SoldierCanvasBehaviour> SoldierCanvasComponent;
    /// On the ground plane, squared.
    float SquareDistanceToCamera = 0;
};

/// Gives every soldier of the battle a canvas over its head with the widgets that show it. A canvas is made hidden when
/// the soldier joins, shows when the soldier starts to deploy, and goes a second after the soldier has left. Nearer
/// soldiers' canvases are drawn over farther ones, so the canvases must be the view's only children.
class SoldierCanvasesView : public VantorComplientView
{
    DECLARE_TYPE(SoldierCanvasesView, VantorComplientView);

public:
    static constexpr float DESTROY_DELAY = 1.0f;

    static void Describe(TypeBuilder<SoldierCanvasesView>& type);

    SoldierCanvasesView();
    ~SoldierCanvasesView() override;

    /// Its root carries a SoldierCanvasBehaviour and a CanvasGroup.
    Ref<Engine::Template> soldierCanvasTemplate;
    /// May be absent.
    Handle<SceneObject> bossUI;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBattleAgentAdded(SoldierAgent& agent);
    void DestroyCanvas(SoldierAgent& agent);

    Handle<Engine::Camera> camera;
    Handle<CameraModel> cameraModel;
    Handle<BattleModel> battleModel;
    Handle<BattleSoldiersModel> battleSoldiersModel;

private:
    void OnUpdate() override;

    void InstantiateCanvas(SoldierAgent& agent);
    void OnBattleAgentRemoved(SoldierAgent& agent) { DestroyCanvas(agent); }
    void OnSoldierDeployStart(Quillon::ArchetypeModule& module);
    void OnActionCamBegin(bool showBossUI) { SetActiveAllCanvases(false, showBossUI); }
    void OnActionCamEnd(bool showBossUI) { SetActiveAllCanvases(true, showBossUI); }
    void SetActiveAllCanvases(bool active, bool showBossUI);
    void UpdateAfterDelay();
    void SortByDistance();
    Task<> TakeBattleCamera();
    Task<> DestroyAfterDelay(Handle<SceneObject> canvas);

    float waitingTime = 0.1f;
    /// The lowest float until the first frame has been seen.
    float lastUpdateTime;
    float pastTime = 0;
    /// In screen pixels: 7% of the screen's height when the view was made.
    const float DELTA_HEAD_SCREEN_Y;
    std::vector<uint32_t> agentsId;
    OrderedMap<uint32_t, Ref<SoldierCanvas>> soldierCanvasesById;
    /// Absent until the first refresh of the running battle.
    std::optional<std::vector<Ref<SoldierCanvas>>> sortedSoldierCanvas;
};

} // namespace Halberd
