/*
 * Loads the sprites of a tile's border and sets up one position tween for each flare. OnStart
 * waits a frame, then Initialize collects the horizontal and vertical flares, dresses the images
 * and starts the motion. The list of tweens built there is what RestartMotion plays, so before
 * Initialize a restart does nothing.
 */
#include "game/kit/decoration/flares/GlowingTileBorderBehaviour.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/types/Type.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"

namespace Halberd {
namespace {

void Dress(Handle<Image> image, const std::string& spriteName)
{
    // Each image is optional; without one, no sprite is loaded.
    if (image) {
        image->SetSprite(GameAccessor::Assets().Load<Sprite>("UI/Store/StoreBackgrounds/" + spriteName,
                                                             "UI/AbilityIcons/Actives/AbilityIconActiveGeneric"));
    }
}

} // namespace

void GlowingTileBorderBehaviour::Describe(TypeBuilder<GlowingTileBorderBehaviour>& type)
{
    type.Field("horizontalFlareSceneObject", &Self::_horizontalFlareSceneObject);
    type.Field("verticalFlareSceneObject", &Self::_verticalFlareSceneObject);
    type.Field("glowImage", &Self::_glowImage);
    type.Field("borderBackground", &Self::_borderBackground);
    type.Field("borderCorner", &Self::_borderCorner);
    type.Field("glowImageName", &Self::_glowImageName);
    type.Field("borderBackgroundName", &Self::_borderBackgroundName);
    type.Field("borderCornerName", &Self::_borderCornerName);
    type.Field("randomDurationRange", &Self::_randomDurationRange);
    type.Method("RestartMotion", &Self::RestartMotion);
}

/// The tile has its size only after its first layout.
Task<> GlowingTileBorderBehaviour::DelayedInit()
{
    co_await NextFrame();
    Initialize();
}

void GlowingTileBorderBehaviour::Initialize()
{
    // Emptied first, so that a repeated Initialize does not list a flare twice.
    _flareTweens.clear();
    for (const Handle<SceneObject>& flare : _horizontalFlareSceneObject) {
        AddFlare(*flare, 0);
    }
    for (const Handle<SceneObject>& flare : _verticalFlareSceneObject) {
        AddFlare(*flare, 1);
    }
    Dress(_glowImage, _glowImageName);
    Dress(_borderBackground, _borderBackgroundName);
    Dress(_borderCorner, _borderCornerName);
    RestartMotion();
}

/// `along` is the index of the axis that the flare travels on.
void GlowingTileBorderBehaviour::AddFlare(SceneObject& flare, int along)
{
    auto& tween = flare.RequireComponent<PositionMotionTween>();
    // Drawn for each flare separately, so they drift out of step: a duration of 5 with the default
    // range of 2 becomes 3 to 7.
    tween.duration += Global<Random>().Range(-_randomDurationRange, _randomDurationRange);

    const float flareLength = RectTransform::Of(flare).Size().x * flare.transform.LocalScale().y;
    // Half of the free length, measured from the centre: a tile 300 wide and a flare 100 long give
    // a reach of 100, so the flare runs from -100 to 100 and its ends stop at the edges.
    const float reach = (GetRectTransform().Size()[along] - flareLength) / 2;
    // Both ends start as the flare's present position with z at 0. Only the travel axis is then
    // replaced, so the flare stays on its edge.
    tween.from = tween.to = {Vector2(flare.transform.LocalPosition()), 0};
    tween.from[along] = -reach;
    tween.to[along] = reach;
    _flareTweens.emplace_back(&tween);
}

void GlowingTileBorderBehaviour::RestartMotion()
{
    for (const Handle<PositionMotionTween>& tween : _flareTweens) {
        tween->PlayForward();
    }
}

} // namespace Halberd
