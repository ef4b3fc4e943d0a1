#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// Measures, and the services that follow the player's stock and progress.
class TrackingExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(TrackingExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionServices() override;
};

} // namespace Halberd
