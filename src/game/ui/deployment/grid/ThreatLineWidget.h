#pragma once

#include "base/math/Vector.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Animator;
class Image;
class Material;
class RectTransform;
} // namespace Engine

namespace Halberd {

/// A line between two points of a canvas, with an arrowhead at each attacking end and room in the middle for an icon.
/// Its owner creates it from a template, sets the scale, both points and the icon, and destroys it when done.
class ThreatLineWidget final : public AbstractWidget
{
    DECLARE_TYPE(ThreatLineWidget, AbstractWidget);

public:
    /// Canvas units left free in the middle for the icon.
    static constexpr float FIXED_CENTER_WIDTH = 90;

    static void Describe(TypeBuilder<ThreatLineWidget>& type);

    /// Positions are in the canvas's world space.
    void SetPointA(Vector3 position, bool isAttacker);
    void SetPointB(Vector3 position, bool isAttacker);
    void SetCanvasScale(float scale) { _canvasScale = scale; }
    void SetIconVisibility(bool shouldDisplay);
    void SplitLine();
    void SetLinesFullWidth();
    void RefreshLine();
    /// Makes A the left end.
    void SwapPointsIfNeeded();

    Vector3 PointA() const { return _pointAPosition; }
    Vector3 PointB() const { return _pointBPosition; }
    bool IsAAttacker() const { return _isAAttacker; }
    bool IsBAttacker() const { return _isBAttacker; }

private:
    void OnEnable() override;
    Task<> RefreshNextFrame();

    Handle<RectTransform> _rootTransform;
    Handle<Image> _rightLine;
    Handle<Image> _leftLine;
    Handle<SceneObject> _rightArrow;
    Handle<SceneObject> _leftArrow;
    Handle<RectTransform> _threatIcon;
    Handle<RectTransform> _leftAnchor;
    Handle<RectTransform> _rightAnchor;
    Handle<Animator> _animator;
    Ref<Material> _normalMaterial;
    Ref<Material> _invertedMaterial;
    bool _isUpdatingEachFrame = true;

    Vector3 _pointAPosition{};
    Vector3 _pointBPosition{};
    bool _isAAttacker = true;
    bool _isBAttacker = true;
    float _canvasScale = 2.25f;
    bool _isCenterIconDisplayed = true;
};

} // namespace Halberd
