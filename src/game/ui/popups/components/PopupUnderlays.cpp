/*
 * Shows the layer behind a popup and raises onShown once it stands. The default one does both
 * within Show; the blur one waits for a screenshot callback between.
 */
#include "game/ui/popups/components/PopupUnderlays.h"

#include "engine/ui/graphics/Image.h"
#include "framework/game/Game.h"
#include "game/data/application/LifetimeModel.h"

namespace Halberd {

void PopupDefaultUnderlayView::Show()
{
    Super::Show();
    onShown.Raise(*this);
}

void PopupBlurUnderlayView::Describe(TypeBuilder<PopupBlurUnderlayView>& type)
{
    type.Field("image", &Self::_image).Required();
}

void PopupBlurUnderlayView::Show()
{
    if (CanBlur()) {
        Game::Instance().screenBlurMaker.CaptureAndBlurScreenshot({this, &Self::OnBlurReady});
    }
}

bool PopupBlurUnderlayView::CanBlur()
{
    if (!_lifetimeModel) {
        _lifetimeModel = GetModel<LifetimeModel>();
    }
    return _lifetimeModel && !_lifetimeModel->isRestarting;
}

void PopupBlurUnderlayView::OnBlurReady()
{
    // Asked a second time because a restart may begin between the request and this callback;
    // onShown then stays silent.
    if (!CanBlur()) {
        return;
    }
    _image->SetSprite(Game::Instance().screenBlurMaker.ScreenshotSprite());
    Super::Show();
    onShown.Raise(*this);
}

} // namespace Halberd
