#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Paints a boss warning in the alert colour: every graphic beneath it, its own included, as soon as it is made.
class BossWarningWidget final : public Component
{
    DECLARE_TYPE(BossWarningWidget, Component);

public:
    static void Describe(TypeBuilder<BossWarningWidget>&) {}

private:
    void OnCreate() override;
};

} // namespace Halberd
