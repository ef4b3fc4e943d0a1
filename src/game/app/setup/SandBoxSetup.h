#pragma once

#include "framework/core/BaseGameSetup.h"

namespace Halberd {

/// What the sandbox is made of: soldiers and views, without a server.
class SandBoxSetup final : public BaseGameSetup
{
public:
    /// Sets the application's mode.
    SandBoxSetup();

    TypeList Models() const override;
    TypeList Services() const override;
    TypeList States() const override;
};

} // namespace Halberd
