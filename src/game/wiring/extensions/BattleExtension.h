#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// Preparing, steering and reporting a battle.
class BattleExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(BattleExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionControllers() override;
    void BindExtensionServices() override;
};

} // namespace Halberd
