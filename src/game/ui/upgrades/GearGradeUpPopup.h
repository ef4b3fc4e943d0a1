#pragma once

#include "framework/popups/BasePopup.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Halberd {

class CurrencyWidget;
class CustomText;
class GearsConfigModel;
class HB_StandardButton;
class HB_TitlePriceButton;
class ItemTileWidget;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldiersConfigModel;
class StatsChangeWidget;

/// Confirms raising the selected soldier's gear grade by one: the old and new grade, what the grade brings, and the
/// four pieces that it takes. Everything is worked out once, as it opens, from a copy of the soldier's progression.
class GearGradeUpPopup final : public BasePopup<GearGradeUpPopup>
{
    DECLARE_TYPE(GearGradeUpPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GearGradeUpPopup>& type);

private:
    void Initialize() override;

    void RefreshAll();
    void OnConfirm(int);

    // The layout.
    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<CustomText> _oldGrade;
    Handle<CustomText> _newGrade;
    std::vector<Handle<ItemTileWidget>> _consumedItemTiles;
    Handle<StatsChangeWidget> _statsChange;
    Handle<HB_TitlePriceButton> _confirmButton;
    Handle<HB_StandardButton> _confirmButtonTemp;
    Handle<CurrencyWidget> _currency;
    Handle<Image> _soldierPortrait;

    Ref<SoldierConfig> _soldierConfig;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
