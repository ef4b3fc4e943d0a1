#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextSettings.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Halberd {

/// A text in a scroll view that scrolls only when it does not fit. Its owner calls Init once, and Refresh after each
/// change of the text.
class AbstractScrollableText : public Component
{
    DECLARE_TYPE(AbstractScrollableText, Component);

public:
    static void Describe(TypeBuilder<AbstractScrollableText>& type);

    void Init();
    void Refresh();

protected:
    virtual void ApplyDirectionSpecificationForEnableScroll() = 0;
    virtual void ApplyDirectionSpecificationForDisableScroll() = 0;
    virtual void CacheDirectionWrapMode() = 0;

    Handle<ScrollView> _scrollRect;
    Handle<Text> _text;

private:
    Task<> TextOverflowCheck();
    void EnableScroll();
    void DisableScroll();
};

class VerticalScrollableText final : public AbstractScrollableText
{
    DECLARE_TYPE(VerticalScrollableText, AbstractScrollableText);

    void ApplyDirectionSpecificationForEnableScroll() override;
    void ApplyDirectionSpecificationForDisableScroll() override;
    void CacheDirectionWrapMode() override;

    VerticalWrapMode _textInitVerticalWrapMode = VerticalWrapMode::TRUNCATE;
};

} // namespace Halberd
