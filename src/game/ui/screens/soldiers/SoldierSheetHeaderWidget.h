#pragma once

#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;

/// A soldier's name over its role and sub-role, with its faction and role icons and a button to more about it.
class SoldierSheetHeaderWidget final : public DoubleTitleHeaderWidget
{
    DECLARE_TYPE(SoldierSheetHeaderWidget, DoubleTitleHeaderWidget);

public:
    static void Describe(TypeBuilder<SoldierSheetHeaderWidget>& type);

    /// Reads "TITLE", then "ROLE /" and the sub-role.
    void SetHeader(std::string_view title, std::string_view role, std::string_view subrole, Ref<Sprite> faction,
                   Ref<Sprite> roleSprite);
    /// The button shows outside tutorials only, and then calls back on each click.
    void SetUpButton(ButtonCallback callBack, bool isTutorial);

private:
    Handle<Image> _factionImage;
    Handle<Image> _bigFactionImage;
    Handle<Image> _roleImage;
    Handle<CustomText> _subRole;
    Handle<HB_BaseButton> _button;
    Handle<Image> _buttonImage;
};

} // namespace Halberd
