#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// The tutorial, and the model of the screens that it points into.
class TutorialExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(TutorialExtension, AbstractContextExtension);

private:
    void BindExtensionModels() override;
    void BindExtensionControllers() override;
};

} // namespace Halberd
