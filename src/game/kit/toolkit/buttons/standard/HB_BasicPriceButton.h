#pragma once

#include "base/signals/Signal.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

class HB_ButtonState;

/// A button that shows a price. Currency i has image i + 1 and GetText(i).
class HB_BasicPriceButton : public HB_StandardIconButton
{
    DECLARE_TYPE(HB_BasicPriceButton, HB_StandardIconButton);

public:
    /// Fills the first slot.
    virtual void RefreshCurrency(Ref<Sprite> icon, int amount);

    /// Fills a slot for each icon and hides the others. In NOT_ENOUGH, an amount that `canAfford` denies is red.
    virtual void RefreshCurrencies(const std::vector<Ref<Sprite>>& icons, const std::vector<int>& amounts,
                                   const std::vector<bool>& canAfford = {});

    /// Shows a price in real money, as the store has written it.
    void RefreshRealCurrency(const std::string& priceText);

    /// Raised with the current state, before the click's other listeners.
    Signal<ButtonStateEnum> buyAttempted;

protected:
    void InitStates() override;
    bool OnCustomClick() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    void ShowSlot(int slot, bool isShown);

private:
    void FillSlot(int slot, Ref<Sprite> icon, int amount);
};

} // namespace Halberd
