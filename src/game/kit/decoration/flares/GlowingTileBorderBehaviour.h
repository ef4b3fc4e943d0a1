/*
 * Declares the component for a glowing store tile, with its images, sprite names and flares.
 * Initialize must come before RestartMotion has anything to play, and OnStart sees to that a frame
 * late.
 */
#pragma once

#include "base/tasks/Task.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/tweens/PositionTweens.h"

namespace Halberd {

/// Dresses the border of a store tile, and runs flares along its edges.
class GlowingTileBorderBehaviour final : public UIComponent
{
    DECLARE_TYPE(GlowingTileBorderBehaviour, UIComponent);

public:
    static void Describe(TypeBuilder<GlowingTileBorderBehaviour>& type);

    void Initialize();
    void RestartMotion();

private:
    // Run as a routine because the wait for the next frame cannot happen inside OnStart itself.
    void OnStart() override { StartRoutine(DelayedInit()); }
    Task<> DelayedInit();
    void AddFlare(SceneObject& flare, int along);

    std::vector<Handle<SceneObject>> _horizontalFlareSceneObject;
    std::vector<Handle<SceneObject>> _verticalFlareSceneObject;
    Handle<Image> _glowImage;
    Handle<Image> _borderBackground;
    Handle<Image> _borderCorner;
    std::string _glowImageName = "StoreTile_OutlineGlow";
    std::string _borderBackgroundName = "StoreTile_Background_Blue";
    std::string _borderCornerName = "StoreTile_BackgroundTopLeftCorner_Rarity_01";
    // Applied both ways, so it should stay below the shortest flare duration.
    float _randomDurationRange = 2;
    // Filled by AddFlare and not described as a field, unlike the members above.
    std::vector<Handle<PositionMotionTween>> _flareTweens;
};

} // namespace Halberd
