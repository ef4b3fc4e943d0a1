#pragma once

#include "framework/core/BaseGameSetup.h"

namespace Halberd {

/// What the QA tool is made of: the battle, without the screens around it.
class QAToolSetup : public BaseGameSetup
{
public:
    /// Sets the application's mode.
    QAToolSetup();

    TypeList Models() const override;
    TypeList Services() const override;
    TypeList States() const override;
    TypeList Interceptors() const override;
    TypeList ServerMocks() const override;
};

} // namespace Halberd
