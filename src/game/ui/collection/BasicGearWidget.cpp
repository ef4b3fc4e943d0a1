/*
 * Turns the state of a gear slot into one tinted icon: green when equipped, yellow when it can be
 * equipped and blue with the locked icon when it could be, while a slot in the FIND state hides
 * its image.
 */
#include "game/ui/collection/BasicGearWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void BasicGearWidget::Describe(TypeBuilder<BasicGearWidget>& type)
{
    type.Field("gearImage", &Self::_gearImage).Required();
    type.Field("gearEquipedIcon", &Self::_gearEquipedIcon).Required();
    type.Field("gearCanBeEquipedIcon", &Self::_gearCanBeEquipedIcon).Required();
    type.Field("gearLockedIcon", &Self::_gearLockedIcon).Required();
}

void BasicGearWidget::RefreshGearIcon(BasicGearState state)
{
    Image& image = *_gearImage;
    switch (state) {
    case BasicGearState::EQUIPED:
        image.SetSprite(_gearEquipedIcon);
        image.SetColor(CustomColorHelper::VALID_GREEN_02);
        break;
    case BasicGearState::FIND:
        // Returning here skips the activation at the end. The hidden image keeps its old sprite
        // and colour, which the next visible state overwrites before showing it.
        image.Owner().SetActive(false);
        return;
    case BasicGearState::CAN_BE_EQUIPED:
        image.SetSprite(_gearCanBeEquipedIcon);
        image.SetColor(CustomColorHelper::SUN_YELLOW);
        break;
    case BasicGearState::COULD_BE_EQUIPED:
        image.SetSprite(_gearLockedIcon);
        image.SetColor(CustomColorHelper::LOCKED_BLUE_01);
        break;
    }
    image.Owner().SetActive(true);
}

} // namespace Halberd
