#pragma once

#include "base/math/Vector.h"
#include "engine/render/materials/PropertyId.h"
#include "framework/tessel/AbstractView.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/presentation/cutout-mask/CutoutMaskModel.h"

#include <array>

namespace Engine {
class Material;
class RectTransform;
} // namespace Engine

namespace Halberd {

/// Marks a rectangle that the general overlay leaves uncovered while the rectangle is enabled.
class CutoutMaskElementView final : public VantorComplientView
{
    DECLARE_TYPE(CutoutMaskElementView, VantorComplientView);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetRegistered(bool isRegistered);

    Handle<RectTransform> _rectTransform;
    bool _isRegistered = false;
};

/// The general overlay: its material leaves the marked rectangles uncovered, up to CutoutMaskModel::MAX_TARGET.
class CutoutMaskView final : public Tessel::AbstractView
{
    DECLARE_TYPE(CutoutMaskView, Tessel::AbstractView);

public:
    /// Shader properties: the number of rectangles, and for each an offset (xy) and a scale (zw) that take a screen
    /// position, as a fraction of the screen, into the rectangle's unit square.
    static constexpr char PARAM_LENGTH[] = "_paramLength";
    static constexpr char PARAMS_ARRAY[] = "_params";

    void UpdateTargets();

    int TargetRectCount() const { return _targetRectCount; }
    const std::array<Vector4, CutoutMaskModel::MAX_TARGET>& TargetsWorldParams() const { return _targetsWorldParams; }

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;

    PropertyId _paramLengthId;
    PropertyId _paramArrayId;
    Handle<CutoutMaskModel> _cutoutMaskModel;
    std::array<Vector4, CutoutMaskModel::MAX_TARGET> _targetsWorldParams{};
    Ref<Material> _overlay;
    int _targetRectCount = 0;
};

} // namespace Halberd
