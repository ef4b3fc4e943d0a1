/*
 * Switches scrolling on only when the content is taller than the viewport. A refresh first turns
 * scrolling off, waits a frame, has the layout brought up to date and then compares the two
 * heights. The vertical variant lets the text overflow while it scrolls and otherwise restores the
 * wrap mode cached by Init.
 */
#include "game/kit/toolkit/text/ScrollableText.h"

#include "base/tasks/Waits.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"

namespace Halberd {
namespace {

// World units make the content and the viewport comparable even if their local scales differ.
float WorldHeight(const RectTransform& rect)
{
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return corners[1].y - corners[0].y;
}

} // namespace

void AbstractScrollableText::Describe(TypeBuilder<AbstractScrollableText>& type)
{
    type.Field("scrollRect", &Self::_scrollRect).Required();
    type.Field("text", &Self::_text).Required();
}

void AbstractScrollableText::Init()
{
    if (_text) {
        // Has to happen before the first refresh: once scrolling is on, the text's mode is
        // OVERFLOW, and that would be cached as the one to restore.
        CacheDirectionWrapMode();
    }
}

void AbstractScrollableText::Refresh()
{
    // Nothing is queued for an inactive object, so a text changed meanwhile needs another Refresh
    // after activation.
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(TextOverflowCheck());
    }
}

Task<> AbstractScrollableText::TextOverflowCheck()
{
    DisableScroll();
    co_await NextFrame();
    // The refresh may have come after the layout of its frame.
    Layout::Flush();
    EnableScroll();
}

void AbstractScrollableText::EnableScroll()
{
    // Equal heights count as fitting: content of 200 in a viewport of 200 does not scroll, content
    // of 201 does.
    if (WorldHeight(*_scrollRect->content) > WorldHeight(_scrollRect->Viewport())) {
        _scrollRect->SetEnabled(true);
        ApplyDirectionSpecificationForEnableScroll();
    }
}

void AbstractScrollableText::DisableScroll()
{
    // A view that is already disabled is left as it is, its position and wrap mode included.
    if (_scrollRect->IsEnabled()) {
        _scrollRect->SetEnabled(false);
        ApplyDirectionSpecificationForDisableScroll();
    }
}

void VerticalScrollableText::ApplyDirectionSpecificationForEnableScroll()
{
    _text->SetVerticalOverflow(VerticalWrapMode::OVERFLOW);
}

void VerticalScrollableText::ApplyDirectionSpecificationForDisableScroll()
{
    _scrollRect->SetVerticalNormalizedPosition(1);
    if (_scrollRect->verticalScrollbar) {
        _scrollRect->verticalScrollbar->Owner().SetActive(false);
    }
    _text->SetVerticalOverflow(_textInitVerticalWrapMode);
}

void VerticalScrollableText::CacheDirectionWrapMode()
{
    _textInitVerticalWrapMode = _text->Settings().verticalOverflow;
}

} // namespace Halberd
