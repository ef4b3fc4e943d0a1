#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/controls/ScrollView.h"

namespace Halberd {

/// Holds the scroll view beside it still for a while, and then moves it at one speed, whatever the player does.
class Autoscroll final : public Component
{
    DECLARE_TYPE(Autoscroll, Component);

public:
    static void Describe(TypeBuilder<Autoscroll>& type);

private:
    void OnCreate() override { _scrollview = GetComponent<ScrollView>(); }
    void OnEnable() override { StartRoutine(ScrollAfterDelay()); }
    void OnUpdate() override { _scrollview->velocity = _applicableVelocity; }
    void OnDisable() override;
    Task<> ScrollAfterDelay();

    float _initialDelayBeforeScroll = 0;
    Vector2 _scrollSpeed;
    Handle<ScrollView> _scrollview;
    Vector2 _applicableVelocity;
};

/// Follows its parent's sideways movement about the middle of the canvas: exactly at a multiplier of 1, lagging below.
class HorizontalParallaxBehaviour final : public UIComponent
{
    DECLARE_TYPE(HorizontalParallaxBehaviour, UIComponent);

public:
    static void Describe(TypeBuilder<HorizontalParallaxBehaviour>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Task<> MeasureAfterLayout();
    float ParentX() const;

    float _speedMultiplicator = 1;
    float _horizontalDifferenceFromParent = 0;
    float _displayWidth = 0;
    float _lastHorizontalPosition = Math::LOWEST_FLOAT;
};

/// Puts each template on a spot of its own, drawn from places in the world.
class PosAleatoireScript final : public Component
{
    DECLARE_TYPE(PosAleatoireScript, Component);

public:
    static void Describe(TypeBuilder<PosAleatoireScript>& type);

private:
    void OnStart() override;

    std::vector<Ref<Template>> _obj;
    std::vector<Vector3> _pos;
};

/// Has the canvas scaler beside it keep the height on wide screens, and the width on the others.
class ScreenRatioBehaviour final : public Component
{
    DECLARE_TYPE(ScreenRatioBehaviour, Component);

public:
    static constexpr float MAX_RATIO = 16.0f / 9.0f;

private:
    void OnCreate() override;
    void MatchScreen();
};

} // namespace Halberd
