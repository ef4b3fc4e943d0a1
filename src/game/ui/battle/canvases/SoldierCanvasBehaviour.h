#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
} // namespace Engine

namespace Halberd {

class SoldierAgent;
class SoldierFitBehaviour;

/// The root of one soldier's canvas. It keeps the canvas over the soldier's body on the screen, and its place among
/// its siblings gives the order in which the canvases are drawn. Its gauges follow the soldier's size on the screen.
class SoldierCanvasBehaviour final : public Component
{
    DECLARE_TYPE(SoldierCanvasBehaviour, Component);

public:
    /// Where a canvas waits while its soldier is at or behind the camera's plane, in screen pixels.
    static constexpr Vector2 offScreenPosition{-200, -200};

    static void Describe(TypeBuilder<SoldierCanvasBehaviour>& type);

    /// Follows the first descendant of the soldier's body whose name holds "Bip", or else the body itself.
    void SetCanvasTransform(Engine::Camera* camera, SoldierAgent& soldierAgent, Engine::RectTransform& panel);
    void UpdateCamera(Engine::Camera* camera);
    /// The offset is in screen pixels, upwards.
    void RepositionCanvas(float heightOffset);
    /// Takes the sibling place `SortingOrder`.
    void SetSortingOrder();
    void ShowCanvas();
    void HideCanvas();

    const Ref<SoldierAgent>& RuntimeAgent() const { return runtimeAgent; }

    int SortingOrder = 0;

private:
    void FitToSoldier(Vector3 canvasPoint);

    /// The gauges sized to the soldier on the screen, when the canvas has them.
    Handle<SoldierFitBehaviour> fit;
    Ref<SoldierAgent> runtimeAgent;
    Handle<Engine::RectTransform> behaviourTransform;
    Handle<Engine::RectTransform> panel;
    Handle<SceneObject> objectToFollow;
    Handle<Engine::Camera> uiCamera;
};

} // namespace Halberd
