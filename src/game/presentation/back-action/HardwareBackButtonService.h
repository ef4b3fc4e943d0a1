#pragma once

#include "framework/game/Service.h"

namespace Halberd {

/// Turns the device's back key, Escape on a keyboard, into a BackActionCommand. iOS has no such key.
class HardwareBackButtonService final : public Service
{
    DECLARE_TYPE(HardwareBackButtonService, Service);

public:
    HardwareBackButtonService();

private:
    void OnUpdate();
};

} // namespace Halberd
