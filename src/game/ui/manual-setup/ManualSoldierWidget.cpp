/*
 * Displays one soldier or an empty slot and passes clicks on without acting on them. SetSoldier
 * stores an index along with the soldier, while Refresh changes the soldier and keeps the index.
 * Both click signals carry the widget and that index, so one handler can serve a whole row of
 * widgets.
 */
#include "game/ui/manual-setup/ManualSoldierWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void ManualSoldierWidget::Describe(TypeBuilder<ManualSoldierWidget>& type)
{
    // None of these fields is marked required, so each use below tests its handle first.
    type.Field("soldierImage", &Self::_soldierImage);
    type.Field("soldierName", &Self::_soldierName);
    type.Field("emptySlotButton", &Self::_emptySlotButton);
}

uint32_t ManualSoldierWidget::soldierId() const
{
    return _soldier ? _soldier->id : 0;
}

void ManualSoldierWidget::SetSoldier(int index, Ref<SoldierConfig> soldier, Ref<Sprite> soldierIcon)
{
    _index = index;
    Refresh(std::move(soldier), std::move(soldierIcon));
}

void ManualSoldierWidget::Refresh(Ref<SoldierConfig> soldier, Ref<Sprite> soldierIcon)
{
    // Stored first, because the portrait and the name below are both decided by _soldier; an icon
    // passed without a soldier is dropped.
    _soldier = std::move(soldier);
    if (_soldierImage) {
        _soldierImage->SetSprite(_soldier ? std::move(soldierIcon) : nullptr);
        // An image without a sprite would draw a white square.
        _soldierImage->SetEnabled(_soldier != nullptr);
    }
    if (_soldierName) {
        _soldierName->SetText(_soldier ? _soldier->FullName() : std::string());
    }
}

void ManualSoldierWidget::Select()
{
    if (_soldierImage) {
        // The mark is a tint on the portrait. Refresh leaves the colour alone, so a slot selected
        // while empty shows the mark once it gets a soldier.
        _soldierImage->SetColor(CustomColorHelper::SUN_YELLOW);
    }
}

void ManualSoldierWidget::Unselect()
{
    if (_soldierImage) {
        _soldierImage->SetColor(Color::WHITE);
    }
}

void ManualSoldierWidget::AllowEmptySlotButton()
{
    if (_emptySlotButton) {
        _emptySlotButton->Owner().SetActive(true);
    }
}

void ManualSoldierWidget::DisallowEmptySlotButton()
{
    if (_emptySlotButton) {
        _emptySlotButton->Owner().SetActive(false);
    }
}

void ManualSoldierWidget::OnStart()
{
    _widgetButton = Owner().GetComponent<Button>();
    if (_emptySlotButton) {
        _emptySlotButton->clicked.Add({this, &Self::OnEmptySlotClicked});
    }
    if (_widgetButton) {
        _widgetButton->clicked.Add({this, &Self::OnWidgetClicked});
    }
}

void ManualSoldierWidget::OnEmptySlotClicked()
{
    onEmptySlotClick.Execute(*this, _index);
}

void ManualSoldierWidget::OnWidgetClicked()
{
    onSoldierClick.Execute(*this, _index);
}

} // namespace Halberd
