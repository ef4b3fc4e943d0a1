/*
 * Keeps an image showing the shared blur maker's current screenshot sprite. One method picks the
 * sprite, and runs both at initialisation and on every change signal.
 */
#include "game/ui/cameras/BlurredBackgroundView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "framework/game/Game.h"

namespace Halberd {
namespace {

Ref<Engine::Sprite> BlackSprite()
{
    // A single black pixel is enough, and the rectangle covers all of it: origin 0,0 and size 1 by
    // 1.
    const auto black = New<Engine::Texture2D>(Engine::Bitmap({1, 1}, Color::BLACK));
    return New<Engine::Sprite>(black, Engine::PixelRect{0, 0, 1, 1});
}

} // namespace

void BlurredBackgroundView::Describe(TypeBuilder<BlurredBackgroundView>& type)
{
    type.Field("image", &Self::_image).Required();
}

void BlurredBackgroundView::Initialize()
{
    Tessel::AbstractView::Initialize();
    Game::Instance().screenBlurMaker.screenshotChanged.Bind({this, &Self::Apply});
    // Fills the image at once, since a picture taken before the binding sends no signal to this
    // view.
    Apply();
}

void BlurredBackgroundView::OnDestroy()
{
    Game::Instance().screenBlurMaker.screenshotChanged.UnbindAll(this);
    Tessel::AbstractView::OnDestroy();
}

void BlurredBackgroundView::Apply()
{
    const Ref<Engine::Sprite>& screenshot = Game::Instance().screenBlurMaker.ScreenshotSprite();
    _image->SetSprite(screenshot ? screenshot : BlackSprite());
}

} // namespace Halberd
