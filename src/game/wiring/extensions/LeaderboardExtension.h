/*
 * Overrides the binding of models and controllers; services are left to what the base class does.
 */
#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// The leaderboards.
class LeaderboardExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(LeaderboardExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionControllers() override;
};

} // namespace Halberd
