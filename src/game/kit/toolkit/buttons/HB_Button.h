#pragma once

#include "game/presentation/buttons/AbstractButton.h"

namespace Halberd {

/// A button without states.
class HB_Button : public AbstractButton
{
    DECLARE_TYPE(HB_Button, AbstractButton);
};

/// A button without states whose text dims while it is pressed.
class HB_TextButton final : public AbstractButton
{
    DECLARE_TYPE(HB_TextButton, AbstractButton);

public:
    void Press(bool isPressed) override;
};

} // namespace Halberd
