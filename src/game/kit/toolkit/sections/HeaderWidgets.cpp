#include "game/kit/toolkit/sections/HeaderWidgets.h"

#include "engine/ui/text/TextCase.h"
#include "game/data/localization/TextRecipe.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void BasicHeaderWidget::Describe(TypeBuilder<BasicHeaderWidget>& type)
{
    type.Field("title", &Self::_title).Required();
}

void BasicHeaderWidget::SetHeader(const ReadableText& title)
{
    _title->SetText(TextRecipe::InCapitals(title, Cased(title.text, TextCase::UPPER, true)));
}

void BasicHeaderWidget::SetColor(Color color)
{
    _title->SetColor(color);
}

void DoubleTitleHeaderWidget::Describe(TypeBuilder<DoubleTitleHeaderWidget>& type)
{
    type.Field("subTitle", &Self::_subTitle);
}

void DoubleTitleHeaderWidget::SetHeader(const ReadableText& title, const std::optional<ReadableText>& subTitle)
{
    SetHeader(title);
    SetSubTitle(subTitle);
}

void DoubleTitleHeaderWidget::SetSubTitle(const std::optional<ReadableText>& subTitle)
{
    if (_subTitle && subTitle) {
        _subTitle->SetText(TextRecipe::InCapitals(*subTitle, Cased(subTitle->text, TextCase::UPPER, true)));
        _subTitle->Owner().SetActive(true);
    }
}

void DoubleTitleHeaderWidget::HideSubTitle()
{
    _subTitle->Owner().SetActive(false);
}

void DoubleTitleHeaderWidget::SetSubTitleColor(Color color)
{
    _subTitle->SetColor(color);
}

} // namespace Halberd
