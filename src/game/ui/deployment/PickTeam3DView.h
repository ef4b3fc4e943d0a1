#pragma once

#include "base/tasks/Task.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class CameraModel;
class PickTeam3DModel;

/// The picked soldiers as 3D models behind the pick-team screen, one slot per grid index. Each soldier stands at a
/// depth that follows from its slot, its weapon family and its body type. It shows only during team deployment and
/// follows the pick-team model as soldiers are chosen and taken out.
class PickTeam3DView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(PickTeam3DView, AbstractSoldierPreviewView);

public:
    static constexpr char MAN_STANDARD[] = "ManStd";
    static constexpr char MAN_HEAVY[] = "ManHvy";
    static constexpr char FEMALE_STANDARD[] = "FemStd";

    static void Describe(TypeBuilder<PickTeam3DView>& type);

    /// How far behind its slot's line a soldier stands, in the slot's vertical scale.
    static float SoldierDepth(const SoldierConfig& soldier, int index, int slotCount);
    static float PlaceholderDepth(int index);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    Task<> PrepareSoldiersWithDelay();

    void UpdateSoldier(int index, SoldierConfig* soldier);
    void ClearSoldier(int index, SoldierConfig* soldier);
    void OnSoldierPreviewReady(UISoldier& preview) override;
    void InitializePlaceholder(const SoldierConfig& soldier, SceneObject* placeholder);
    void SetSoldierPosition(const UISoldier& preview, int index);
    void SetPlaceholderSoldierPosition(SceneObject& placeholder, int index);
    void SetSlotDepth(int index, float depth);
    bool IsSlot(int index) const { return index >= 0 && index < static_cast<int>(_soldiersRoot.size()); }

    Handle<SceneObject> _root;
    Handle<Canvas> _soldiersCanvas;
    std::vector<Handle<SceneObject>> _soldiersRoot;
    float _femHeightOffset = 0;
    float _manHeightOffset = 0;

    Handle<PickTeam3DModel> pickTeam3DModel;
    Handle<CameraModel> _cameraModel;
};

} // namespace Halberd
