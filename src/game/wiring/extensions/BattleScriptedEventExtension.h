/*
 * Overrides the binding of models alone, so this extension itself adds no controllers or services.
 */
#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// A battle's cinematics.
class BattleScriptedEventExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(BattleScriptedEventExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
};

} // namespace Halberd
