#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// The hub and the meta-game around it.
class HubExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(HubExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionControllers() override;
    void BindExtensionServices() override;
};

} // namespace Halberd
