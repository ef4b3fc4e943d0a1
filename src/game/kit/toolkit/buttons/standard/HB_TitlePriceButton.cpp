/*
 * Lays the title out beside the price and picks the background for NOT_ENOUGH. InitStates records
 * the title's horizontal offsets, and RefreshCurrency works from that record, so the states must
 * be set up first. OnCustomSetState looks at which other states already have listeners, which is
 * why the order of setting states matters.
 */
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {

void HB_TitlePriceButton::RefreshCurrency(Ref<Sprite> icon, int amount)
{
    Super::RefreshCurrency(std::move(icon), amount);
    // Zero and negative amounts both count as free.
    const bool isFree = amount < 1;
    ShowSlot(0, !isFree);

    Text& title = *At(Graphics().texts, 0);
    RectTransform& rect = title.GetRectTransform();
    title.SetAlignment(isFree ? Alignment::MIDDLE_CENTER : Alignment::MIDDLE_LEFT);
    // A free title keeps its left margin on both sides, so that it is centred and still shrinks to fit.
    const float right = isFree ? -_titleOriginalOffsetMinX : _titleOriginalOffsetMaxX;
    // With recorded offsets of 20 and -60, a priced title gets 20 and -60 and a free one 20 and
    // -20. The vertical offsets pass through unchanged.
    rect.SetOffsets({_titleOriginalOffsetMinX, rect.OffsetMin().y}, {right, rect.OffsetMax().y});
}

void HB_TitlePriceButton::InitStates()
{
    // The title may have been centred since an earlier call.
    if (!IsInitialized()) {
        const RectTransform& title = At(Graphics().texts, 0)->GetRectTransform();
        _titleOriginalOffsetMinX = title.OffsetMin().x;
        _titleOriginalOffsetMaxX = title.OffsetMax().x;
    }
    Super::InitStates();
    AddLook(ButtonStateEnum::HIGHLIGHT, {_ctaBackground, CustomColorHelper::PUR_WHITE});
    AddLook(ButtonStateEnum::REFRESH, {_ctaBackground, CustomColorHelper::PUR_WHITE});
}

void HB_TitlePriceButton::OnCustomSetState(HB_ButtonState& state, const ButtonStateContext& context)
{
    using enum ButtonStateEnum;
    if (state.stateId != NOT_ENOUGH) {
        return;
    }
    // NORMAL wins when several states have listeners. With no listener at all, the sprite stays as
    // it was and an error is logged.
    if (HasCallback(NORMAL)) {
        state.sprite = _background;
    } else if (HasCallback(CALL_TO_ACTION) || HasCallback(HIGHLIGHT)) {
        state.sprite = _ctaBackground;
    } else {
        LiveLogger::LogError(Owner().Name() + " : When using a price button you should Set the notEnough state last");
    }
}

bool HB_TitlePriceButton::HasCallback(ButtonStateEnum id) const
{
    const HB_ButtonState* state = FindState<HB_ButtonState>(id);
    // A state that exists but has no listener counts as not set.
    return state && state->callback.ListenerCount() > 0;
}

} // namespace Halberd
