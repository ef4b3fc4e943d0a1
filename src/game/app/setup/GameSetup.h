#pragma once

#include "framework/core/BaseGameSetup.h"

namespace Halberd {

/// What the game itself is made of.
class GameSetup : public BaseGameSetup
{
public:
    TypeList Models() const override;
    TypeList Services() const override;
    TypeList States() const override;
    TypeList Interceptors() const override;
    TypeList ServerMocks() const override;
};

} // namespace Halberd
