#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// The QA tool's manual battle set-up and its battle command panel, plugged in the QA-tool mode only.
class ManualSetupExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(ManualSetupExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionControllers() override;
    void BindExtensionServices() override;
};

} // namespace Halberd
