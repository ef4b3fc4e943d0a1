#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class BattleModel;
class CameraModel;
class ICameraView;

/// The most valuable soldier of the battle, standing behind the result screen on the root of its body type. It shows
/// once the reward camera has reached its victory state, and plays its victory on a win. Its stand shows with it.
class MVPSoldierPreviewView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(MVPSoldierPreviewView, AbstractSoldierPreviewView);

public:
    static void Describe(TypeBuilder<MVPSoldierPreviewView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnApplicationStateChanged(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void OnMVPSoldierNeededHandler(bool isNeeded);
    void OnSoldierPreviewReady(UISoldier& preview) override;
    void CameraEnterAnimation(ICameraView& cameraView, int hash);
    void CameraAnimationReady();
    void ShowStand(bool shown);

    Handle<SceneObject> _manStdRoot;
    Handle<SceneObject> _manHvyRoot;
    Handle<SceneObject> _femStdRoot;
    Handle<Canvas> soldiersCanvas;
    Handle<SceneObject> _stand;

    Handle<BattleModel> _battleModel;
    Handle<CameraModel> _cameraModel;
    OrderedMap<std::string, Handle<SceneObject>> _roots;
    Ref<SoldierConfig> currentSoldier;
};

} // namespace Halberd
