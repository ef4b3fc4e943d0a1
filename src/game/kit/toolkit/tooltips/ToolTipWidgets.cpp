#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"

#include "base/text/Unicode.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void AbstractToolTipWidget::Describe(TypeBuilder<AbstractToolTipWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("titleText", &Self::_titleText).Required();
    type.Field("tooltipTransform", &Self::tooltipTransform).Required();
    type.Field("contentRectTransform", &Self::contentRectTransform).Required();
}

void AbstractToolTipWidget::SetInfoToolTip(std::string_view title, std::string_view, std::string_view)
{
    _titleText->SetText(Unicode::ToUpper(title));
}

void ItemToolTipWidget::Describe(TypeBuilder<ItemToolTipWidget>& type)
{
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("countText", &Self::_countText).Required();
}

void ItemToolTipWidget::SetInfoToolTip(std::string_view title, std::string_view description, std::string_view count)
{
    Super::SetInfoToolTip(title, description, count);
    _descriptionText->SetText(Unicode::ToUpper(description));
    _countText->SetText(Unicode::ToUpper(count));
}

void PortraitToolTipWidget::Describe(TypeBuilder<PortraitToolTipWidget>& type)
{
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("statusText", &Self::_statusText).Required();
}

void PortraitToolTipWidget::SetInfoToolTip(std::string_view title, std::string_view description,
                                           std::string_view status)
{
    Super::SetInfoToolTip(title, description, status);
    _descriptionText->SetText(Unicode::ToUpper(description));
    _statusText->SetText(Unicode::ToUpper(status));
}

void TeamBonusTooltipWidget::Describe(TypeBuilder<TeamBonusTooltipWidget>& type)
{
    type.Field("factionText", &Self::_factionText).Required();
    type.Field("traitText", &Self::_traitText).Required();
}

void TeamBonusTooltipWidget::SetInfoToolTip(std::string_view title, std::string_view faction, std::string_view trait)
{
    Super::SetInfoToolTip(title, faction, trait);
    _factionText->SetText(Unicode::ToUpper(faction));
    _traitText->SetText(Unicode::ToUpper(trait));
}

} // namespace Halberd
