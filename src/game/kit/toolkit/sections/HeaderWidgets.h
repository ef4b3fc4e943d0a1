#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Halberd {

class CustomText;

/// A title in capitals.
class BasicHeaderWidget : public Component
{
    DECLARE_TYPE(BasicHeaderWidget, Component);

public:
    static void Describe(TypeBuilder<BasicHeaderWidget>& type);

    void SetHeader(std::string_view title);
    void SetColor(Color color);

private:
    Handle<CustomText> _title;
};

/// A title with a second one beside it.
class DoubleTitleHeaderWidget : public BasicHeaderWidget
{
    DECLARE_TYPE(DoubleTitleHeaderWidget, BasicHeaderWidget);

public:
    static void Describe(TypeBuilder<DoubleTitleHeaderWidget>& type);

    using BasicHeaderWidget::SetHeader;
    void SetHeader(std::string_view title, std::optional<std::string_view> subTitle);

    /// Also shows it. Without a text, or a component for it, nothing changes.
    void SetSubTitle(std::optional<std::string_view> subTitle);

    void HideSubTitle();
    void SetSubTitleColor(Color color);

private:
    Handle<CustomText> _subTitle;
};

} // namespace Halberd
