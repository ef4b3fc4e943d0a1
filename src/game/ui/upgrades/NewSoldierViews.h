#pragma once

#include "base/math/Curve.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

namespace Halberd {

class CheckSoldierUpgradeService;

/// The camera of the new-soldier screen, made the active camera when the screen is entered.
class NewSoldierCameraView final : public BaseCameraView
{
    DECLARE_TYPE(NewSoldierCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<NewSoldierCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::NEW_SOLDIER_UI; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckCameraActivate(const StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckCameraActivate(&to); }
};

/// The first newly recruitable soldier in 3D on the new-soldier screen, on the stand of its body type, with a
/// placeholder figure while its model loads.
class NewSoldierPreviewView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(NewSoldierPreviewView, AbstractSoldierPreviewView);

public:
    static constexpr char MAN_STD[] = "ManStd";
    static constexpr char MAN_HVY[] = "ManHvy";
    static constexpr char FEM_STD[] = "FemStd";

    static void Describe(TypeBuilder<NewSoldierPreviewView>& type);

    uint32_t CurrentSoldierId() const { return _currentSoldierId; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckViewActivate(const StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckViewActivate(&to); }
    void InitializePlaceholder(SceneObject& placeholder);
    void OnSoldierPreviewReady(UISoldier& soldier) override;
    static void PutOn(SceneObject& object, SceneObject& stand);

    /// From the screen's width over its height to the stands' local x.
    Curve _offsetX;
    Handle<SceneObject> _manStdRoot;
    Handle<SceneObject> _manHvyRoot;
    Handle<SceneObject> _femStdRoot;

    OrderedMap<std::string, Handle<SceneObject>> _roots;
    Handle<CheckSoldierUpgradeService> _checkSoldierUpgradeService;
    uint32_t _currentSoldierId = 0;
};

} // namespace Halberd
