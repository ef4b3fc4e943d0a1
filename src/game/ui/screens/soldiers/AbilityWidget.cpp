/*
 * Passes an ability's icon, outline colour and lock state on to the images, text and lock widget
 * that display them, and unloads the sprites on request.
 */
#include "game/ui/screens/soldiers/AbilityWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/ui/screens/soldiers/LockWidget.h"

namespace Halberd {

void AbilityWidget::Describe(TypeBuilder<AbilityWidget>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("outlineColor", &Self::_outlineColor).Required();
    type.Field("lockRank", &Self::_lockRank).Required();
    type.Field("lockWidget", &Self::_lockWidget).Required();
}

void AbilityWidget::SetAbilityIcon(Ref<Sprite> icon, Color outlineColor)
{
    _icon->SetSprite(std::move(icon));
    _outlineColor->SetColor(outlineColor);
}

void AbilityWidget::RefreshLockAbility(bool isLocked, std::string_view lockRank)
{
    // The text is written in both states; isLocked goes to the lock widget alone.
    _lockRank->SetText(std::string(lockRank));
    _lockWidget->SetLockFeedback(isLocked);
}

void AbilityWidget::ReleaseSprite(bool forceUnload)
{
    // The outline is an image with a sprite of its own, so it is released along with the icon.
    for (const Image* image : {_icon.Get(), _outlineColor.Get()}) {
        if (forceUnload) {
            ImageExtensions::ForceUnload(image);
        } else {
            ImageExtensions::Unload(image);
        }
    }
}

} // namespace Halberd
