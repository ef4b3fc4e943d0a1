#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/data/ui/DraggingState.h"
#include "game/presentation/communicator/Receiver.h"

namespace Engine {
class Camera;
class LineRenderer;
class Material;
class Renderer;
class Template;
} // namespace Engine

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class BattleSoldiersModel;
class SoldierAgent;

/// Relays the taps and drags on one of the player's soldiers to its controls, and while a drag lasts draws a line from
/// the soldier to the finger with a ghost of the soldier under it, larger and lit while the finger is over a spot.
class SoldierControlsBehaviour final : public Receiver
{
    DECLARE_TYPE(SoldierControlsBehaviour, Receiver);

public:
    static constexpr float SHADOW_SCALE_NEGATIVE = 1.0f;
    static constexpr float SHADOW_SCALE_POSITIVE = 1.05f;
    /// How high over the ground the ghost floats.
    static constexpr float SHADOW_POSITION_VERTICAL = 0.9f;

    static void Describe(TypeBuilder<SoldierControlsBehaviour>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent);
    void EnableSelection() { AllowUserInputs = true; }
    void DisableSelection() { AllowUserInputs = false; }
    void HideTapToCancel();

    void Receive(const std::string& eventName, SceneObject* target) override;

    Signal<SoldierAgent&> clicked;
    Signal<> pressed;
    Signal<SoldierAgent&, const Engine::PointerEvent&> released;
    /// Where on the screen the drag began, with z 0.
    Signal<SoldierAgent&, Vector3> dragged;

    /// While false, taps and drags of this soldier are ignored.
    bool AllowUserInputs = true;
    bool IsValidDragging = false;
    std::optional<Vector2> dragStartPos;
    bool isOnTarget = false;
    Ref<SoldierAgent> soldierAgent;
    Handle<Engine::Camera> camera;

    std::string pointerEnterEvent = "Ev_PointerEnter";
    std::string pointerExitEvent = "Ev_PointerExit";

    const Handle<SceneObject>& Ghost() const { return _ghost; }
    const Handle<Engine::LineRenderer>& Line() const { return lineRendererInstance; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnSoldierSelectionChanged(SoldierAgent* soldier);
    void OnSoldierDragged(SoldierAgent& soldier, DraggingState state, const Engine::PointerEvent& event);
    void DrawLineAndShadow(Vector2 pointer);
    void GenerateShadowClone(SceneObject& body);
    void RestyleGhost();
    void EndDrag();
    Task<> DestroyNextFrame(Handle<Component> component);

    Ref<Engine::Template> _lineTemplate;
    Ref<Engine::Template> lightBeam;
    Ref<Engine::Material> shadowNegativeMaterial;
    Ref<Engine::Material> shadowPositiveMaterial;
    Handle<SceneObject> tapToCancel;

    Handle<BattleSoldiersModel> _battleSoldiersModel;
    Handle<SceneObject> _ghost;
    std::vector<Handle<Engine::Renderer>> shadowRenderers;
    Handle<Engine::LineRenderer> lineRendererInstance;
    float _dragStartTime = 0;
};

} // namespace Halberd
