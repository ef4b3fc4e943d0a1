#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

/// Lists the button of its object with the buttons service, which hands its clicks to whoever waits for them.
class RegisterButtonView final : public VantorComplientView
{
    DECLARE_TYPE(RegisterButtonView, VantorComplientView);

private:
    void OnCustomTesselReady() override;
};

} // namespace Halberd
