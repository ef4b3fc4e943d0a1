/*
 * Works on an image through its current sprite and leaves names and unloading to SpriteExtensions.
 * SpriteOf turns a missing image or sprite into null, which those functions accept, so only the
 * setters test the image themselves.
 */
#include "framework/extensions/ImageExtensions.h"

#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extensions/SpriteExtensions.h"

namespace Vantor {
namespace {

constexpr float SPRITE_DELAY_SECONDS = 0.2f;

const Sprite* SpriteOf(const Image* image)
{
    return image ? image->GetSprite().Get() : nullptr;
}

// The image hosts this routine, which ends with it, so the handle is used after the wait without a
// check.
Task<> ShowAfterDelay(Handle<Image> image, Ref<Sprite> sprite)
{
    co_await WaitRealSeconds(SPRITE_DELAY_SECONDS);
    image->SetSprite(std::move(sprite));
    image->MarkMeshDirty();
    Layout::RebuildNow(RectTransform::Of(image->Owner()));
}

} // namespace

std::string ImageExtensions::GetName(const Image* image)
{
    return SpriteExtensions::GetName(SpriteOf(image));
}

void ImageExtensions::SetSprite(Image* image, Ref<Sprite> sprite)
{
    if (!image) {
        return;
    }
    // Names of textures are compared, not sprites, because two sprites can share one texture. The
    // unloading has to come before the new sprite is set, while the image still leads to the old
    // one.
    if (GetName(image) != SpriteExtensions::GetName(sprite.Get())) {
        Unload(image);
    }
    image->SetSprite(std::move(sprite));
}

void ImageExtensions::SetSpriteDelayed(Image* image, Ref<Sprite> sprite)
{
    // Unlike the component's own routines, this one goes on while the image is inactive.
    if (image) {
        StartRoutine(*image, ShowAfterDelay(image, std::move(sprite)));
    }
}

bool ImageExtensions::Unload(const Image* image)
{
    return SpriteExtensions::Unload(SpriteOf(image));
}

bool ImageExtensions::ForceUnload(const Image* image)
{
    return SpriteExtensions::ForceUnload(SpriteOf(image));
}

} // namespace Vantor
