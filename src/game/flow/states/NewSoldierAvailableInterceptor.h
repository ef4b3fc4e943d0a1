#pragma once

#include "framework/states/StateSwitchInterceptor.h"

namespace Halberd {

/// Keeps the player on the new soldier's screen until each one has been presented. Only a soldier's sheet may be
/// visited in between.
class NewSoldierAvailableInterceptor final : public StateSwitchInterceptor
{
    DECLARE_TYPE(NewSoldierAvailableInterceptor, StateSwitchInterceptor);

public:
    const TypeInfo* TryIntercept(const TypeInfo* fromState, const TypeInfo& toState) override;
};

} // namespace Halberd
