#pragma once

#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"

namespace Engine {
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class HB_ButtonState;

/// A price button whose first text is a title. Set NOT_ENOUGH last: it takes the background of the state that it
/// stands in for.
class HB_TitlePriceButton final : public HB_BasicPriceButton
{
    DECLARE_TYPE(HB_TitlePriceButton, HB_BasicPriceButton);

public:
    /// The prices, which follow the title.
    Text* GetText(int index) override { return Super::GetText(index + 1); }

    /// What costs nothing shows its title alone, in the middle.
    void RefreshCurrency(Ref<Sprite> icon, int amount) override;

private:
    void InitStates() override;
    void OnCustomSetState(HB_ButtonState& state, const ButtonStateContext& context) override;

    bool HasCallback(ButtonStateEnum id) const;

    float _titleOriginalOffsetMinX = 0;
    float _titleOriginalOffsetMaxX = 0;
};

} // namespace Halberd
