/*
 * Checks that the weapon preview creates a render texture matching its size on screen, registers
 * it with RenderTextureService under a shared key and shows it in its raw image. AddPreview builds
 * the preview, and the tests then read the texture back from the service, from the image or from
 * the weapon's camera. Calling InitializationComplete again makes the view measure anew and
 * replace the texture.
 */
#include "game/ui/rendering/WeaponRenderTextureRatioView.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/presentation/rendering/RenderTextureService.h"
#include "game/ui/weapons/WeaponCameraView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class WeaponRenderTextureRatioViewTest : public GameTest
{
protected:
    WeaponRenderTextureRatioViewTest()
    {
        UseEmptyScenes();
        RunFrames(2);
    }

    static RenderTextureService& Service() { return Get<RenderTextureService>(); }

    /// A raw image of that size and scale, whose view is created last, as in a scene.
    static SceneObject& AddPreview(Vector2 size, float scale)
    {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& object = SceneObject::Create("WeaponPreview", &canvas);
        RectTransform& rect = object.AddComponent<RectTransform>();
        // With both anchors at the same point the parent's size adds nothing, so the size delta is
        // the preview's whole size.
        rect.SetAnchors({}, {});
        rect.SetSizeDelta(size);
        object.transform.SetLocalScale(Vector3(scale));
        object.AddComponent<RawImage>();
        // Comes after the size, the scale and the image, because the view has made its texture by
        // the time AddPreview returns.
        object.AddComponent<WeaponRenderTextureRatioView>();
        return object;
    }
};

TEST_F(WeaponRenderTextureRatioViewTest, TheTextureIsAsLargeAsThePlaceOnScreenInWholePixels)
{
    SceneObject& preview = AddPreview({300.7f, 120.2f}, 1);
    const Ref<RenderTexture> texture = Service().GetRenderTexture(WeaponRenderTextureRatioView::WEAPON_RENDER_TEXTURE);
    ASSERT_TRUE(texture);
    // Fractions are cut off, not rounded: 300.7 by 120.2 gives 300 by 120.
    EXPECT_EQ(texture->Size(), Vector2Int(300, 120));
    EXPECT_EQ(preview.RequireComponent<RawImage>().texture, texture);

    preview.Destroy();
    // A frame is run for the destruction to take effect; the texture must then be gone from the
    // service too.
    RunFrames(1);
    EXPECT_FALSE(Service().GetRenderTexture(WeaponRenderTextureRatioView::WEAPON_RENDER_TEXTURE));
}

TEST_F(WeaponRenderTextureRatioViewTest, ANewTextureReplacesTheRegisteredOne)
{
    SceneObject& preview = AddPreview({100, 50}, 1.5f);
    const Ref<RenderTexture> first = Service().GetRenderTexture(WeaponRenderTextureRatioView::WEAPON_RENDER_TEXTURE);
    // The scale counts as well: 100 * 1.5 = 150 and 50 * 1.5 = 75.
    EXPECT_EQ(first->Size(), Vector2Int(150, 75));

    preview.transform.SetLocalScale(Vector3(2));
    preview.RequireComponent<WeaponRenderTextureRatioView>().InitializationComplete();

    const Ref<RenderTexture> second = Service().GetRenderTexture(WeaponRenderTextureRatioView::WEAPON_RENDER_TEXTURE);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Size(), Vector2Int(200, 100));
    EXPECT_EQ(preview.RequireComponent<RawImage>().texture, second);
}

TEST_F(WeaponRenderTextureRatioViewTest, TheWeaponCameraDrawsIntoEachNewTextureThoughTheFirstCameBeforeIt)
{
    SceneObject& preview = AddPreview({100, 50}, 1);
    SceneObject& weaponCamera = SceneObject::Create("WeaponCamera");
    Camera& camera = weaponCamera.AddComponent<Camera>();
    weaponCamera.AddComponent<WeaponCameraView>();
    RunFrames(2);
    EXPECT_EQ(camera.targetTexture, Service().GetRenderTexture(WeaponRenderTextureRatioView::WEAPON_RENDER_TEXTURE));

    preview.transform.SetLocalScale(Vector3(2));
    preview.RequireComponent<WeaponRenderTextureRatioView>().InitializationComplete();
    // No frame is run after InitializationComplete, so the camera must already hold the new
    // texture when that call returns.
    ASSERT_TRUE(camera.targetTexture);
    EXPECT_EQ(camera.targetTexture->Size(), Vector2Int(200, 100)) << "the camera follows the texture that is shown";
}

} // namespace
} // namespace Testing
