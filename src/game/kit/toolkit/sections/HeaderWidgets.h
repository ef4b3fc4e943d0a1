#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Halberd {

class CustomText;

/// A title in capitals.
class BasicHeaderWidget : public Component
{
    DECLARE_TYPE(BasicHeaderWidget, Component);

public:
    static void Describe(TypeBuilder<BasicHeaderWidget>& type);

    void SetHeader(const ReadableText& title);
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
    void SetHeader(const ReadableText& title, const std::optional<ReadableText>& subTitle);

    /// Also shows it. Without a text, or a component for it, nothing changes.
    void SetSubTitle(const std::optional<ReadableText>& subTitle);

    void HideSubTitle();
    void SetSubTitleColor(Color color);

private:
    Handle<CustomText> _subTitle;
};

} // namespace Halberd
