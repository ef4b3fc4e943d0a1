#pragma once

#include "base/Namespaces.h"
#include "base/math/Curve.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace Halberd {

/// Every few seconds, parts a graphic's colours for the length of a curve.
class UIChromaticBehaviour final : public Component
{
    DECLARE_TYPE(UIChromaticBehaviour, Component);

public:
    static void Describe(TypeBuilder<UIChromaticBehaviour>& type);

    void SetOn();
    void SetOff();

    bool isEffectEnabled = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetOff(); }
    void AdvanceBurst();

    Handle<Graphic> _graphic;
    Ref<Texture> _aberrationNoiseTex;
    float _aberrationNoiseIntensity = 0.025f;
    Vector2 _aberrationNoiseTexScale{1, 1};
    Curve _aberrationIntensityCurve;
    /// The seconds between two bursts. At 0 or less there are none.
    float _frequency = 3;
    bool _coloredSprite = false;

    Ref<Material> _material;
    float _elapsedTime = 0;
    bool _isPlaying = false;
};

} // namespace Halberd
