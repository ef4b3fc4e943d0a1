/*
 * Writes localized names, descriptions and values into the stat texts of a soldier's info sheet. A
 * single stat gets its name and colours from SetConfig and its number from SetValue. The list
 * titles itself in InitStatList, creates a row from its template in AddRow and keeps it by stat
 * id, so that RefreshRow can later reach the same row to show a value.
 */
#include "game/ui/soldier-sheet/InfoSheetStatListWidgets.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

void InfoSheetStatAnkerWidget::Describe(TypeBuilder<InfoSheetStatAnkerWidget>& type)
{
    type.Field("statName", &Self::_statName).Required();
    type.Field("statValue", &Self::_statValue).Required();
    type.Field("button", &Self::_button).Required();
}

void InfoSheetStatAnkerWidget::SetConfig(const std::string& nameKey)
{
    _statName->SetText(Localization::GetReadable(nameKey, true));
    // The background image is optional, unlike the described fields: without one on this object
    // the tint is skipped.
    if (auto* image = Owner().GetComponent<Image>()) {
        image->SetColor(CustomColorHelper::TILE_WHITE);
    }
    _statValue->SetColor(CustomColorHelper::POWER_GREEN);
}

void InfoSheetStatAnkerWidget::SetValue(int value)
{
    _statValue->SetText(std::to_string(value));
}

HB_BaseButton& InfoSheetStatAnkerWidget::button() const
{
    return *_button;
}

void InfoSheetStatRowWidget::Describe(TypeBuilder<InfoSheetStatRowWidget>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("value", &Self::_value).Required();
}

void InfoSheetStatRowWidget::SetConfig(const std::string& titleKey, const std::string& descriptionKey)
{
    _title->SetText(Localization::GetReadable(titleKey, true));
    _description->SetText(Localization::GetReadable(descriptionKey, true));
}

void InfoSheetStatRowWidget::SetValue(const std::string& value)
{
    _value->SetText(value);
}

void InfoSheetStatListWidget::Describe(TypeBuilder<InfoSheetStatListWidget>& type)
{
    type.Field("statRowTemplate", &Self::_statRowTemplate).Required();
    type.Field("parentStatRow", &Self::_parentStatRow).Required();
}

void InfoSheetStatListWidget::InitStatList(const std::string& parentTitleKey)
{
    _parentStatRow->SetText(Localization::GetReadable(parentTitleKey, true));
    _parentStatRow->SetColor(CustomColorHelper::ACTIVE_BLUE);
}

void InfoSheetStatListWidget::AddRow(int statId, const std::string& nameKey, int, const std::string& descriptionKey)
{
    // The row becomes a child of the list's own object, and the template must carry an
    // InfoSheetStatRowWidget, which the code below requires.
    SceneObject& object = Instantiate(*_statRowTemplate, &Owner());
    object.transform.SetLocalScale(Math::ONE);
    auto& row = object.RequireComponent<InfoSheetStatRowWidget>();
    _statIdToStatRows.Set(statId, &row);
    row.SetConfig(nameKey, descriptionKey);
}

void InfoSheetStatListWidget::RefreshRow(int statId, const std::string& value)
{
    // AddRow must have run for this id first; ContainRow tells whether it has.
    _statIdToStatRows.At(statId)->SetValue(value);
}

} // namespace Halberd
