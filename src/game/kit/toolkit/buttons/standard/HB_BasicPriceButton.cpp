/*
 * Shows one or more prices on a button, keeping each icon and text paired by slot. The refresh
 * methods fill or hide slots through FillSlot and ShowSlot, and a state change recolours the first
 * price. A click passes the current state to the listeners of buyAttempted.
 */
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"

#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {

using namespace CustomColorHelper;

void HB_BasicPriceButton::RefreshCurrency(Ref<Sprite> icon, int amount)
{
    FillSlot(0, std::move(icon), amount);
}

void HB_BasicPriceButton::RefreshCurrencies(const std::vector<Ref<Sprite>>& icons, const std::vector<int>& amounts,
                                            const std::vector<bool>& canAfford)
{
    // The state is read once, at the time of the call, so the button should already be in
    // NOT_ENOUGH when the amounts are refreshed for shortfalls to turn red.
    const bool marksShortfall = !canAfford.empty() && CurrentStateId() == ButtonStateEnum::NOT_ENOUGH;
    for (int slot = 0; slot < Count(icons); ++slot) {
        // The icons set the number of slots, so there must be an amount for each icon, and an
        // affordability entry too when shortfalls are marked.
        FillSlot(slot, icons[slot], At(amounts, slot));
        if (Text* price = GetText(slot)) {
            price->SetColor(marksShortfall && !At(canAfford, slot) ? PUR_RED : PUR_BLACK);
        }
    }
    // Image 0 belongs to no currency, hence one slot fewer than images. With four images and two
    // icons, only slot 2 is hidden, which is image 3 and text 2.
    for (int slot = Count(icons); slot < Count(Graphics().images) - 1; ++slot) {
        ShowSlot(slot, false);
    }
}

void HB_BasicPriceButton::RefreshRealCurrency(const std::string& priceText)
{
    // Hides both the icon and the text of the slot; the text is then switched back on, so the
    // price stands without an icon.
    ShowSlot(0, false);
    if (Text* price = GetText(0)) {
        price->Owner().SetActive(true);
        price->SetText(priceText);
    }
}

void HB_BasicPriceButton::InitStates()
{
    using enum ButtonStateEnum;
    AddLook(NORMAL, {_background, PUR_WHITE});
    AddLook(CALL_TO_ACTION, {_ctaBackground, PUR_WHITE});
    // Being short of money keeps the call-to-action look here, so the red price is what sets it
    // apart.
    AddLook(NOT_ENOUGH, {_ctaBackground, PUR_WHITE});
    AddLook(DISABLED, {_disabledBackground, SEMI_TRANSPARENT});
    AddLook(LOCK, {_lockBackground, SEMI_TRANSPARENT});
    AddLook(LOCK_NOT_ENOUGH, {_lockBackground, SEMI_TRANSPARENT});
}

bool HB_BasicPriceButton::OnCustomClick()
{
    buyAttempted.Execute(static_cast<ButtonStateEnum>(CurrentStateId().value));
    return true;
}

void HB_BasicPriceButton::OnCustomStateChanged(HB_ButtonState& state)
{
    const bool isShort =
        state.stateId == ButtonStateEnum::NOT_ENOUGH || state.stateId == ButtonStateEnum::LOCK_NOT_ENOUGH;
    // Only the first price follows the state; the colours of further slots come from
    // RefreshCurrencies.
    if (Text* price = GetText(0)) {
        price->SetColor(isShort ? PUR_RED : PUR_BLACK);
    }
}

void HB_BasicPriceButton::ShowSlot(int slot, bool isShown)
{
    if (Image* icon = GetImageByIndex(slot + 1)) {
        icon->Owner().SetActive(isShown);
    }
    if (Text* price = GetText(slot)) {
        price->Owner().SetActive(isShown);
    }
}

void HB_BasicPriceButton::FillSlot(int slot, Ref<Sprite> icon, int amount)
{
    ShowSlot(slot, true);
    ImageExtensions::SetSprite(GetImageByIndex(slot + 1), std::move(icon));
    if (Text* price = GetText(slot)) {
        price->SetText(StringFormatHelper::LargeNumberFormat(static_cast<float>(amount)));
    }
}

} // namespace Halberd
