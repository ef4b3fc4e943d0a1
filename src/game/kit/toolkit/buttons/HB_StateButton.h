#pragma once

#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/presentation/buttons/AbstractStateButton.h"

namespace Halberd {

/// A button whose owner adds each state together with its one callback. It never raises `onClick`.
class HB_StateButton final : public AbstractStateButton
{
    DECLARE_TYPE(HB_StateButton, AbstractStateButton);

public:
    bool AddState(Ref<HB_State> state, ButtonCallback callback);

    void Click() override;
    void Press(bool isPressed) override;
};

} // namespace Halberd
