#pragma once

#include "base/math/Vector.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

/// A button of the hub's world, which a drag of the view must not click.
class HUBEntityButton final : public HB_BaseButton
{
    DECLARE_TYPE(HUBEntityButton, HB_BaseButton);

public:
    /// On a device, the share of the screen that a finger may move between press and click.
    static constexpr float THRESHOLD = 0.01f;

private:
    void OnCustomPress(HB_ButtonState& state, bool isPressed) override;
    bool OnCustomClick() override;

    Vector2 _oldPos;
    Vector2 _dir;
};

} // namespace Halberd
