#include "game/kit/toolkit/sections/HeaderWidgets.h"

#include "engine/ui/text/TextCase.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void BasicHeaderWidget::Describe(TypeBuilder<BasicHeaderWidget>& type)
{
    type.Field("title", &Self::_title).Required();
}

void BasicHeaderWidget::SetHeader(std::string_view title)
{
    _title->SetText(Cased(title, TextCase::UPPER, true));
}

void BasicHeaderWidget::SetColor(Color color)
{
    _title->SetColor(color);
}

void DoubleTitleHeaderWidget::Describe(TypeBuilder<DoubleTitleHeaderWidget>& type)
{
    type.Field("subTitle", &Self::_subTitle);
}

void DoubleTitleHeaderWidget::SetHeader(std::string_view title, std::optional<std::string_view> subTitle)
{
    SetHeader(title);
    SetSubTitle(subTitle);
}

void DoubleTitleHeaderWidget::SetSubTitle(std::optional<std::string_view> subTitle)
{
    if (_subTitle && subTitle) {
        _subTitle->SetText(Cased(*subTitle, TextCase::UPPER, true));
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
