#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

/// Parameters: the smart object, whether to use an anchor, and the anchor's name.
class UseSmartObjectFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(UseSmartObjectFSMAction, AbstractFSMAction);

    void Evaluate() override;
};

/// Parameter: the smart object, or the name of the layer on which it is used.
class CeaseSmartObjectFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(CeaseSmartObjectFSMAction, AbstractFSMAction);

    void Evaluate() override;
};

} // namespace Quillon
