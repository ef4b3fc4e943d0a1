/*
 * Draws one tile of the portrait choice and keeps its lock and selection in the scene itself:
 * IsLocked() and Selected() read whether the padlock and the marker are active, so there are no
 * separate flags to keep in step. Populate() sets picture, lock and index together.
 */
#include "game/ui/profile/PortraitTileWidgets.h"

#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

void PlayerProfilePortraitsCollectionItemTileWidget::Describe(
    TypeBuilder<PlayerProfilePortraitsCollectionItemTileWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("selectionObject", &Self::_selectionObject).Required();
    type.Field("lock", &Self::_lock).Required();
    type.Field("desaturateMaterial", &Self::_desaturateMaterial).Required();
    type.Field("badgeNotification", &Self::badgeNotification).Required();
}

void PlayerProfilePortraitsCollectionItemTileWidget::Populate(Ref<Sprite> portrait, bool locked, int index)
{
    _portrait->SetSprite(std::move(portrait));
    SetLocked(locked);
    // Click() and Press() report this number, so a tile reused for another portrait needs it set
    // anew.
    _index = index;
}

BadgeNotificationWidget& PlayerProfilePortraitsCollectionItemTileWidget::BadgeNotification() const
{
    return *badgeNotification;
}

bool PlayerProfilePortraitsCollectionItemTileWidget::IsLocked() const
{
    return _lock->IsActiveSelf();
}

void PlayerProfilePortraitsCollectionItemTileWidget::SetLocked(bool isLocked)
{
    if (isLocked == IsLocked()) {
        return;
    }
    _lock->SetActive(isLocked);
    if (isLocked && !_greyMaterial) {
        // The keyword is enabled on a copy, so that other users of _desaturateMaterial do not turn
        // grey as well.
        _greyMaterial = _desaturateMaterial->Copy();
        _greyMaterial->EnableKeyword(ShaderModel::DESATURATE_KEYWORD);
    }
    // Null takes the grey material off the portrait, while _greyMaterial is kept for the next time
    // the tile locks.
    _portrait->SetMaterial(isLocked ? _greyMaterial : nullptr);
}

bool PlayerProfilePortraitsCollectionItemTileWidget::Selected() const
{
    return _selectionObject->IsActiveSelf();
}

void PlayerProfilePortraitsCollectionItemTileWidget::SetSelected(bool isSelected)
{
    if (isSelected != Selected()) {
        _selectionObject->SetActive(isSelected);
    }
}

} // namespace Halberd
